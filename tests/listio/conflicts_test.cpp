#include "listio/conflicts.h"
#include "listio/contactlist.h"
#include "listio/listdialogs.h"
#include "listio/listimport.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using platform::MsgAnswer;

class Conflicts : public ListTest {
protected:
    // Imports the filled boxes through the dialog's command.
    bool ImportBoxes(std::initializer_list<std::pair<int, QString>> boxes) {
        ListImportDialog dlg;
        for (const auto& [i, path] : boxes) dlg.Text_File[i] = path;
        return dlg.Command_Import_Click();
    }
    // Stores contacts with these names into the working copy of the
    // contacts, as an import reads them.
    static void Working(std::initializer_list<QString> names) {
        ListUnit& unit = ContactListUnit();
        unit.ClearImportBuffer();
        ImportKeys(5).Clear();
        int item = 0;
        for (const QString& n : names) {
            ++item;
            unit.SetImportField(item, 1, QString::number(item));
            unit.SetImportField(item, 3, n);
            ImportKeys(5).Update(unit, item - 1);
        }
    }
};

TEST_F(Conflicts, DuplicateIdInTheSecondFileOfAnIndexStopsEverything) {
    Contact(0, 5, "Keep");
    const DataSet before = Data;
    File("a.CSV", "Radio ID,Name\r\n1,A\r\n");
    File("b.CSV", "Radio ID,Name\r\n2,B\r\n\" 2 \",C\r\n3,D\r\n");
    const QString index = File("i.LST", "2\r\n5,\"a.CSV\"\r\n5,\"b.CSV\"\r\n");
    ListImportDialog dlg;
    ui.answerFile(index);
    ui.answer(MsgAnswer::Yes);   // import through the index
    ui.answer(MsgAnswer::Ok);    // the duplicate ID
    ui.answer(MsgAnswer::No);    // no conflict list
    EXPECT_FALSE(dlg.Command_List_Click());
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ui.texts(), (QStringList{"Import all?", "DupID", "Show list?"}));
    EXPECT_EQ(ConflictTexts, QStringList{"DupID,Contacts:2(#2,#1)"});
    EXPECT_EQ(IdConflictSeen, -1);
    EXPECT_EQ(ImportDone, 0);
    EXPECT_TRUE(views.grids.empty());
}

TEST_F(Conflicts, RepeatedNamesAskAtTheirLine) {
    const QString path = File("c.CSV", "Radio ID,Name\r\n1,Same\r\n2,Other\r\n3,Same\r\n4,Same\r\n5,Other\r\n");
    // No stops at line 3 (the first repeat); nothing is applied.
    Contact(9, 99, "Keep");
    const DataSet before = Data;
    ui.answer(MsgAnswer::No);
    ui.answer(MsgAnswer::Yes);  // show the conflict list
    EXPECT_FALSE(ImportBoxes({{5, path}}));
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ui.texts(), (QStringList{"DupName\r\nGo on?", "Show list?"}));
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_Conflict"});
    EXPECT_EQ(ConflictListView::Rows(), QStringList{"DupName,Contacts:Same(#3,#1)"});

    // Yes, Yes numbers every repeat; one text per duplicate.
    ui.shown.clear();
    ui.answer(MsgAnswer::Yes);
    ui.answer(MsgAnswer::Yes);
    EXPECT_TRUE(ImportBoxes({{5, path}}));
    EXPECT_EQ(ContactNames(), (QStringList{"Same", "Other", "Same1", "Same2", "Other1"}));
    EXPECT_EQ(ConflictCount(), 3);
    EXPECT_EQ(ui.texts().mid(0, 3), (QStringList{"DupName\r\nGo on?", "DupName\r\nNumber?", "Import Complete!"}));

    // Yes, No keeps both.
    ui.shown.clear();
    ui.answer(MsgAnswer::Yes);
    ui.answer(MsgAnswer::No);
    EXPECT_TRUE(ImportBoxes({{5, path}}));
    EXPECT_EQ(ContactNames(), (QStringList{"Same", "Other", "Same", "Same", "Other"}));
    EXPECT_EQ(ConflictCount(), 3);
    EXPECT_EQ(ImportDone, -1);
}

TEST_F(Conflicts, WhatCountsAsADuplicate) {
    // Letter case tells names apart; blanks around a field and the cut to 16
    // bytes do not. A record is compared with what the working copy holds,
    // so the name of a replaced entry no longer counts.
    const QString path = File("c.CSV", "No.,Radio ID,Name\r\n"
                                       "1,1,abcdefghijklmnopX\r\n"
                                       "2,2,ABCDEFGHIJKLMNOP\r\n"
                                       "3,3,\" abcdefghijklmnop\"\r\n"
                                       "4,4,abcdefghijklmnopY\r\n"
                                       "4,5,Z\r\n"
                                       "6,x,Z\r\n");
    ui.answer(MsgAnswer::Yes);
    ui.answer(MsgAnswer::No);
    EXPECT_TRUE(ImportBoxes({{5, path}}));
    EXPECT_EQ(ConflictTexts, (QStringList{"DupName,Contacts:abcdefghijklmnop(#3,#1)",
                                          "DupName,Contacts:abcdefghijklmnopY(#4,#1)",
                                          "DupName,Contacts:Z(#6,#4)"}));
    SameName = 1;
    ResetConflictState();
    EXPECT_TRUE(ImportBoxes({{5, path}}));
    EXPECT_EQ(ConflictCount(), 0);  // names are not tested; IDs still are
}

TEST_F(Conflicts, NumberedNames) {
    struct Case {
        std::initializer_list<QString> taken;
        QString name;
        QString numbered;
    };
    const Case cases[] = {
        {{"CH 1"}, "CH 1", "CH 2"},
        {{"Zone"}, "Zone", "Zone1"},
        {{"Zone12"}, "Zone12", "Zone11"},
        {{"Name1", "Name2", "Name3", "Name4", "Name5", "Name6", "Name7", "Name8", "Name9"}, "Name9", "Name10"},
        {{"CH 1", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"}, "CH 9", "CH10"},
        {{"abcdefghijklmnop"}, "abcdefghijklmnop", "bcdefghijklmnop1"},
        {{"abcdefghijklmnop", "bcdefghijklmnop1"}, "abcdefghijklmnop", "bcdefghijklmnop2"},
        {{""}, "", "1"},
    };
    for (const Case& c : cases) {
        Working(c.taken);
        EXPECT_EQ(MakeNumberedName(5, c.name, 1, 1, 16), c.numbered) << c.name.toStdString();
        EXPECT_EQ(GetUniqueListName(5, c.name), c.numbered) << c.name.toStdString();
    }
    EXPECT_TRUE(IsListNameFree(8, "anything"));

    platform::SetLocaleOverride(0x804);
    const QString cjk = QString::fromUtf8("中文名字测试一二");  // 16 bytes
    Working({cjk});
    const QString n = GetUniqueListName(5, cjk);
    EXPECT_EQ(n, cjk.mid(1) + "1");
    EXPECT_LE(platform::CpByteLength(n, 936), 16);
}

TEST_F(Conflicts, ResumedNumberingGivesTheFirstFreeCandidate) {
    Working({"Test"});
    ListUnit& unit = ContactListUnit();
    auto store = [&unit](int item, const QString& name) {
        unit.SetImportField(item, 1, QString::number(item));
        unit.SetImportField(item, 3, name);
        ImportKeys(5).Update(unit, item - 1);
    };
    // Numbering a name repeatedly goes on where it stopped ...
    for (int i = 1; i <= 12; ++i) {
        const QString n = GetUniqueListName(5, "Test");
        EXPECT_EQ(n, MakeNumberedName(5, "Test", 1, 1, 16));
        EXPECT_EQ(n, "Test" + QString::number(i));
        store(i + 1, n);
    }
    // ... and starts at 1 again once a name left the working copy.
    store(4, "Other");  // item 4 held Test3
    EXPECT_EQ(GetUniqueListName(5, "Test"), "Test3");
    store(20, "Test3");
    EXPECT_EQ(GetUniqueListName(5, "Test"), "Test13");
}

TEST_F(Conflicts, TheConflictListKeepsTenThousandTexts) {
    for (int i = 0; i < kMaxConflictTexts + 5; ++i) AddConflictText(QString::number(i));
    EXPECT_EQ(ConflictCount(), kMaxConflictTexts);
    EXPECT_EQ(ConflictTexts.back(), QString::number(kMaxConflictTexts - 1));
    EXPECT_EQ(GetConflictPrompt(1), "DupID");
    EXPECT_EQ(FormatConflictText(2, 1, 7, 2, "N"), "DupName,Radio ID:N(#7,#3)");
}

}  // namespace
