#pragma once
// A small data set for the channel editor tests: the UHF band, the built-in
// channel template, empty tables, and a fixture language file whose texts the
// tests look for.
#include <gtest/gtest.h>

#include "common/featureflags.h"
#include "data/band.h"
#include "data/chtemplate.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/gridstate.h"
#include "editors/chedit.h"
#include "recordbuilders.h"
#include "testenv.h"

namespace chfix {

using namespace testdata;  // the shared record builders

inline const char* kLanguage =
    "[OTHER]\n"
    "2001=Out of band\n"
    "20000=Channel\n"
    "29008=&Default Channel\n"
    "20050=None\n20053=Analog\n20054=Digital\n20055=Mixed A\n20056=Mixed D\n"
    "20066=Carrier\n20067=Tone\n20068=SQ0\n20069=SQ1\n20070=SQ2\n20071=SQ3\n20072=SQ4\n"
    "20082=Always\n20083=Free\n20084=Colour\n20088=Slot\n"
    "20079=CTCSS\n20080=DCS\n20063=DTMF\n20064=2-Tone\n20065=5-Tone\n"
    "20089=None\n30350=(none)\n31000=Scan lists\n40000=Contacts\n"
    "99013=Duplicate channel\n99113=File error\n99130=Select a scan list\n99131=Select a member\n";

class ChEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_.writeLanguage("english.ini", QString::fromUtf8(kLanguage));
        InitModelAndBand();
        Data = DataSet();
        InitChannels();
        BuildChannelTemplate();
        InitExtFlags.fill(0);
        SameName = 0;
        TemplateEditMode = 0;
        EditListIndex = 0;
        EditRecordNo.fill(0);
        EditRecordNo[0] = 1;
    }
    void TearDown() override {
        Data = DataSet();
        SameName = 0;
        InitExtFlags.fill(0);
    }

    // A used channel at 0-based index i, made from the channel template.
    static CHInfo& Channel(int i, const QString& name, double rx = 438.5, int type = 0) {
        CHInfo& c = Data.CHTable[i];
        c = ChannelTemplate;
        c.EntryNo = static_cast<int16_t>(i + 1);
        c.Used = 1;
        c.Name = name + QChar(0);
        c.RxFreq = rx;
        c.OffsetDir = 0;
        c.Offset = 0;
        c.ChType = static_cast<int16_t>(type);
        return c;
    }
    static ScanInfo& ScanList(int s, const QString& name) {
        ScanInfo& l = Data.ScanTable[s];
        l.EntryNo = static_cast<int16_t>(s + 1);
        l.Used = 1;
        l.Name = name;
        return l;
    }
    // An editor opened on record n (1-based).
    static ChannelEditor Open(long n) {
        EditRecordNo[0] = static_cast<int32_t>(n);
        ChannelEditor ed(false);
        ed.Load();
        return ed;
    }

    testenv::TempHome home_;
    testenv::ScriptedUi ui_;
    testenv::RecordingViews views_;
};

}  // namespace chfix
