#pragma once
// The world of the signalling tests: the default data of a fresh start, a
// small fixture language file (section "OTHER" and, unless a test asks for
// none, "OPTION"), scripted messages and recorded redraws.
#include <gtest/gtest.h>

#include "common/langtext.h"
#include "data/dataset.h"
#include "platform/locale.h"
#include "recordbuilders.h"
#include "testenv.h"

namespace sigfix {

using namespace testdata;  // the shared record builders

inline const char* kOtherTexts =
    "[OTHER]\n1755=Off\n1780=ms\n1781=s\n1650=R0\n1651=R1\n1653=R2\n3001=T3001\n1602=Codes\n1603=Hint\n"
    "1741=Send\n3002=Own\n1604=Sep\n1605=Group\n1606=Resp\n1607=First\n1608=Pre\n1609=Reset\n1610=Post\n"
    "1611=Pause\n1615=DPause\n1612=Side\n1614=PTT\n3003=Special\n90000=OK\n90001=Cancel\n";
inline const char* kOptionTexts =
    "[OPTION]\n60057=None\n60058=Alert\n60059=Both\n60043=Encode\n60044=Decode\n60051=TwoTone\n60053=No\n"
    "60054=ToneA\n60055=ToneB\n60304=Name\n60050=Response\n60045=T1\n60046=T2\n60047=TLong\n60048=Gap\n"
    "60307=AutoReset\n60312=SideTone\n60024=Ok\n60025=Cancel\n60302=Begin\n60303=End\n60069=Kill\n60093=Stun\n"
    "60064=Kind\n60076=Called\n";

class SignallingTest : public ::testing::Test {
protected:
    // withOption false: a language file without section "OPTION".
    void Start(bool withOption = true) {
        home.writeLanguage("english.ini", QString::fromLatin1(kOtherTexts) +
                                              (withOption ? QString::fromLatin1(kOptionTexts) : QString()));
        LanguageFile = QStringLiteral("\\language\\english.ini");
        testenv::FreshProgramState();
    }
    void SetUp() override { Start(); }
    void TearDown() override { platform::SetLocaleOverride(std::nullopt); }

    DTMFSet& Dtmf() { return Data.SettingsData.DTMFSet; }
    TwoToneSet& TwoTone() { return Data.SettingsData.TwoToneSet; }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
};

}  // namespace sigfix
