#pragma once
// Shared set-up of the data-file tests: a program folder with a small
// language file, scripted messages, recorded redraws and fresh new data.
#include <gtest/gtest.h>

#include "data/band.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/fileimage.h"
#include "data/progress.h"
#include "platform/locale.h"
#include "testenv.h"

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.writeLanguage("english.ini", "[OTHER]\n99113=FAILED\n30600=Loading\n30601=Saving\n");
        testenv::FreshProgramState();
        ui.shown.clear();
    }
    void TearDown() override {
        ProgressClose();
        DataFileEnv = DataFileEnvironment{};
        platform::SetLocaleOverride(std::nullopt);
        InitModelAndBand();
    }
    QString path(const QString& name) const { return home.file(name); }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
};

// Everything a failed load or save must leave as it was.
struct Snapshot {
    Snapshot()
        : data(Data), image(FileImage), band(BandCode), bandText(BandText), path(DataFilePath),
          untitled(DataUntitled), modified(IsDataModified()) {}
    void ExpectUnchanged() const {
        EXPECT_TRUE(Data == data);
        EXPECT_TRUE(FileImage == image);
        EXPECT_EQ(BandCode, band);
        EXPECT_EQ(BandText, bandText);
        EXPECT_EQ(DataFilePath, path);
        EXPECT_EQ(DataUntitled, untitled);
        EXPECT_EQ(IsDataModified(), modified);
    }
    DataSet data, image;
    int band;
    QString bandText, path;
    int untitled;
    bool modified;
};
