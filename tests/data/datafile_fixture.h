#pragma once
// Shared set-up of the data-file tests: a program folder with a small
// language file, scripted messages, recorded redraws and fresh new data.
#include <gtest/gtest.h>

#include <QFile>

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

// Whole files and little-endian numbers inside their bytes.
inline QByteArray ReadAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

inline void PutLE(QByteArray& b, qsizetype at, int64_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline int32_t GetLong(const QByteArray& b, qsizetype at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b[at + i])) << (8 * i);
    return static_cast<int32_t>(v);
}

// Where the record counts and the first table start in a data file.
constexpr qsizetype kCountsAt = 13026;
constexpr qsizetype kSectionA = 13426;
