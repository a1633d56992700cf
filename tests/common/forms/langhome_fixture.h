#pragma once
// A program folder with a small English and Chinese language file for the
// shared form tests; the language is English while it lives and afterwards.
#include <QString>

#include "common/language.h"
#include "testenv.h"

struct LangHome {
    testenv::TempHome home;
    LangHome() {
        home.writeLanguage("english.ini",
                           "[OTHER]\n0=\n20=Serif\n21=13\n100=Main\n101=File\n102=Open\n103=Tip\n104=Label\n105=Tab A\n"
                           "106=Tab tip\n107=Button\n108=Group\n90000=OK!\n90001=Cancel!\n90002=Close!\n90003=Help!\n"
                           "1501=English\n1502=Simplified\n1503=Language\n1504=Traditional\n");
        home.writeLanguage("chinese.ini", QString::fromUtf8("[OTHER]\n100=主窗口\n103=提示\n106=页提示\n"));
        SetLanguage(1);
    }
    ~LangHome() { SetLanguage(1); }
};
