#pragma once
// A small world for the 5-tone tests: the fresh program state, a fixture
// language file whose texts mostly name their numbers, scripted messages and
// recorded redraws, and builders of stored 5-tone codes.
#include <gtest/gtest.h>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "testenv.h"

namespace ftfix {

inline const char* kLanguage =
    "[OTHER]\n1755=Off\n3004=T3004\n3005=Info\n3102=UserStd\n3103=T3103\n3104=T3104\n"
    "90000=OK\n90001=Cancel\n"
    "[OPTION]\n60024=T60024\n60025=T60025\n60052=T60052\n60053=No\n60057=R0\n60058=R1\n60059=R2\n"
    "60061=Std\n60062=Special\n60063=T60063\n60064=T60064\n60069=F3\n60070=T60070\n60071=T60071\n60072=T60072\n"
    "60073=Msg\n60074=F2\n60075=F1\n60076=T60076\n60077=T60077\n60079=Code\n60080=Time\n60082=F5\n"
    "60084=Text:\n60085=Freq\n60086=Tone\n60087=Group\n60088=Repeat\n60093=F4\n60098=F0\n60099=F6\n"
    "60300=T60300\n60301=T60301\n60302=T60302\n60303=T60303\n60305=Name\n60318=NoSep\n60350=T60350\n"
    "[MSG]\n900C=T900C\n";

class FiveToneTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageFile = QStringLiteral("\\language\\english.ini");
        home.writeLanguage("english.ini", QString::fromLatin1(kLanguage));
        testenv::FreshProgramState();
    }

    static FiveToneSet& Stored() { return Data.SettingsData.FiveToneSet; }
    // A used code k (1..100) of the stored settings.
    static FiveToneCode& Code(int k, const QString& code, int standard = 0, int toneTime = 70,
                              const QString& name = QString()) {
        FiveToneCode& c = Stored().Codes[static_cast<size_t>(k - 1)];
        c.Used = 1;
        c.Code = code;
        c.CodeLength = static_cast<uint8_t>(code.size());
        c.Standard = static_cast<uint8_t>(standard);
        c.ToneTime = static_cast<uint8_t>(toneTime);
        c.CodeName = name;
        return c;
    }
    // Information code n (1..16) of the stored settings.
    static FiveToneInfoCode& Info(int n, int function, const QString& code, int response = 0,
                                  const QString& name = QString()) {
        FiveToneInfoCode& c = Stored().InfoCodes[static_cast<size_t>(n - 1)];
        c.Function = static_cast<uint8_t>(function);
        c.Response = static_cast<uint8_t>(response);
        c.Code = code;
        c.Length = static_cast<uint8_t>(code.size());
        c.Name = name;
        return c;
    }
    // The stored own ID and PTT-ID codes a dialog shows and stores unchanged.
    static void ValidSettings(const QString& ownId) {
        FiveToneSet& f = Stored();
        f.OwnId = ownId;
        f.OwnIdLength = static_cast<uint8_t>(ownId.size());
        for (FiveToneCode* c : {&f.PttIdBegin, &f.PttIdEnd}) {
            c->ToneTime = 70;
            c->Code = QString();
            c->CodeLength = 0;
        }
    }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
};

}  // namespace ftfix
