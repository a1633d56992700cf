#pragma once
// Shared set-up of the main-window command tests: a program folder with a
// small language file, scripted answers, recorded redraws, the default data
// set and a recorder in place of the radio link.
#include <gtest/gtest.h>

#include <vector>

#include "app/startup.h"
#include "data/band.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/fileimage.h"
#include "data/gridstate.h"
#include "data/progress.h"
#include "mainwindow/commands.h"
#include "mainwindow/mwstate.h"
#include "platform/locale.h"
#include "radiolink/commstate.h"
#include "testenv.h"

inline const char* kCommandTexts =
    "[OTHER]\n"
    "99105=READ?\n99106=WRITE?\n99112=NEW?\n99114=OVERWRITE?\n99115=OPEN-SAVE?\n99116=Data files\n"
    "99125=IS EMPTY\n12001=IDS\n12002=ZONES\n12005=CONTACTS\n99113=FAILED\n"
    "[MSG]\n9001=SAVE-FIRST?\n";

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.writeLanguage("english.ini", kCommandTexts);
        testenv::FreshProgramState();
        RadioJobStarter = [this](int job) {
            jobs.push_back(job);
            transferAtHandOver.push_back(TransferType);
            return true;
        };
    }
    void TearDown() override {
        RadioJobStarter = nullptr;
        ProgressClose();
        ResetProgramState();
        platform::SetLocaleOverride(std::nullopt);
    }
    // Makes the data differ from the file image in something the modified
    // test looks at.
    static void Modify() { Data.CHTable[200].Used = 1; }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
    std::vector<int> jobs;               // job types handed to the radio link
    std::vector<long> transferAtHandOver;
};
