#include "data/datafile.h"
#include "listio/contactlist.h"
#include "listio/listdialogs.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio/valuetexts.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;

class ContactFile : public ListTest {
protected:
    QString Export() {
        const QString path = home.file("out.CSV");
        EXPECT_TRUE(ExportToFile(listtype::Contacts, path));
        return Read("out.CSV");
    }
    static void Full(ContactInfo& c) {
        c.Callsign = "CS1";
        c.City = "Town";
        c.State = "ST";
        c.Country = "Land";
        c.Remarks = "Note, \"x\"";
    }
};

TEST_F(ContactFile, FlagsClearWriteFiveColumns) {
    Full(Contact(2, 1001, "Ann", 1, 1));
    EXPECT_EQ(Export(), "\"No.\",\"Radio ID\",\"Name\",\"Call Type\",\"Ring\"\r\n"
                        "\"3\",\"1001\",\"Ann\",\"Group\",\"Ring\"\r\n");
}

TEST_F(ContactFile, AllFlagsWriteEveryColumnAndReadBackWithFlagsClear) {
    for (int b = 0; b <= 4; ++b) InitExtFlags[b] = 1;
    InitExtFlags[8] = 1;
    Full(Contact(0, 1001, "Ann", 1, 3));
    Contact(7, 16777215, "Bob", 2, 2).Callsign = "B";
    Contact(9999, 16776415, "Last", 0, 0);
    const QString text = Export();
    EXPECT_TRUE(text.startsWith("\"No.\",\"Radio ID\",\"Callsign\",\"Name\",\"City\",\"State\",\"Country\","
                                "\"Remarks\",\"Call Type\",\"Ring\"\r\n"
                                "\"1\",\"1001\",\"CS1\",\"Ann\",\"Town\",\"ST\",\"Land\",\"Note, \"\"x\"\"\","
                                "\"Group\",\"Both\"\r\n"))
        << text.toStdString();
    const DataSet before = Data;
    InitExtFlags.fill(0);
    Data = DataSet();
    ASSERT_EQ(ImportOne(home.file("out.CSV")), FileImport::Read);
    for (int i : {0, 7, 9999}) {
        const ContactInfo& a = before.ContactTable[i];
        const ContactInfo& b = Data.ContactTable[i];
        EXPECT_EQ(b.Used, 1);
        EXPECT_EQ(b.EntryNo, i + 1);
        EXPECT_EQ(b.Number, a.Number);
        EXPECT_EQ(b.CallType, a.CallType);
        EXPECT_EQ(b.Ring, a.Ring);
        for (auto field : {&ContactInfo::Name, &ContactInfo::State, &ContactInfo::Country, &ContactInfo::Remarks})
            EXPECT_EQ(RTrimNul((b.*field).raw()), RTrimNul((a.*field).raw()));
        EXPECT_EQ(RTrimNul(b.Callsign.raw()), RTrimNul(a.Callsign.raw()));
        EXPECT_EQ(RTrimNul(b.City.raw()), RTrimNul(a.City.raw()));
    }
    EXPECT_EQ(ContactNames().size(), 3);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ContactFile, AnotherLanguageStillReadsTheEnglishColumns) {
    InitExtFlags.fill(1);
    Full(Contact(4, 500, "Eve", 1, 1));
    Full(Contact(1, 600, "Dan", 2, 1));
    Export();
    home.writeLanguage("english.ini", listfix::Language()
                                          .replace("10500=No.", "10500=Nr")
                                          .replace("10505=Call Type", "10505=Typ")
                                          .replace("10502=Ring", "10502=Klingel"));
    Data = DataSet();
    ASSERT_EQ(ImportOne(home.file("out.CSV")), FileImport::Read);
    // Numbered by the running counter in line order, call type and ring 0.
    EXPECT_EQ(ContactNames(), (QStringList{"Dan", "Eve"}));
    const ContactInfo& first = Data.ContactTable[0];
    EXPECT_EQ(first.Number, 600);
    EXPECT_EQ(first.CallType, 0);
    EXPECT_EQ(first.Ring, 0);
    EXPECT_EQ(RTrimNul(first.Remarks.raw()), "Note, \"x\"");
    EXPECT_EQ(RTrimNul(first.Callsign.raw()), "CS1");
    EXPECT_EQ(Data.ContactTable[1].Number, 500);
}

TEST_F(ContactFile, FieldValues) {
    Contact(0, 1, "Old");
    const QString path = File("c.CSV",
                              "Radio ID,Name,Call Type,Ring\r\n"
                              "12.5,A,Group,Both\r\n"
                              "abc,B,All,Vibrate\r\n"
                              "8,C,nonsense,Ring\r\n"
                              "7,abcdefghijklmnopqrst,Private,None\r\n");
    ASSERT_EQ(ImportOne(path), FileImport::Read);
    const auto& t = Data.ContactTable;
    EXPECT_EQ(t[0].Number, 12);
    EXPECT_EQ(t[0].CallType, 1);
    EXPECT_EQ(t[0].Ring, 3);  // values 2 and 3 are read whatever byte 8 says
    EXPECT_EQ(t[1].Used, 0);  // "abc": a free contact
    EXPECT_EQ(t[2].CallType, 0);
    EXPECT_EQ(RTrimNul(t[3].Name.raw()), "abcdefghijklmnop");
    EXPECT_EQ(ContactNames(), (QStringList{"A", "C", "abcdefghijklmnop"}));
}

// A number gets the contact editor's rule for a typed number, so that what
// the import stores is what a saved file gives back: above 16776415 it is
// 16776415 (the all-call number stays), a negative number leaves the contact
// free. Equal numbers after that rule are a duplicate ID.
TEST_F(ContactFile, NumbersTakeTheEditorsRangeAndSurviveSaveAndOpen) {
    struct Case {
        const char* text;
        int32_t number;  // -1: the contact is free
    };
    const Case cases[] = {
        {"99999999", 16776415}, {"16776416", 16776415}, {"16776415", 16776415}, {"16777215", 16777215},
        {"16777216", 16776415}, {"0", 0},               {"12.5", 12},           {"-7", -1},
        {"2147483647", 16776415},
    };
    // Each number alone (several are equal once held to the range), then
    // every contact imported in one data file, saved and opened.
    DataSet imported;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(ImportText(listtype::Contacts, QString("Radio ID,Name\r\n%1,N\r\n").arg(c.text)), FileImport::Read)
            << c.text;
        const ContactInfo& got = Data.ContactTable[0];
        EXPECT_EQ(got.Used, c.number < 0 ? 0 : 1) << c.text;
        if (c.number >= 0) {
            EXPECT_EQ(got.Number, c.number) << c.text;
        }
        imported.ContactTable[i] = got;
        imported.ContactTable[i].EntryNo = i + 1;
    }
    QByteArray bytes;
    ASSERT_TRUE(BuildDataFileBytes(imported, "English", false, bytes));
    DataSet opened;
    DataFileReadOptions read;
    read.checkModel = false;
    ASSERT_EQ(ParseDataFile(bytes, opened, read).status, DataFileStatus::Ok);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(opened.ContactTable[i].Used, imported.ContactTable[i].Used) << cases[i].text;
        if (imported.ContactTable[i].Used > 0) {
            EXPECT_EQ(opened.ContactTable[i].Number, imported.ContactTable[i].Number) << cases[i].text;
        }
    }
    ui.shown.clear();
    const DataSet before = Data;
    EXPECT_EQ(ImportText(listtype::Contacts, "Radio ID,Name\r\n99999998,A\r\n-3,B\r\n16776415,C\r\n"),
              FileImport::Stopped);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ConflictTexts, QStringList{"DupID,Contacts:16776415(#3,#1)"});
}

TEST_F(ContactFile, RingsBeyondOneNeedTheVibrationFlag) {
    Contact(0, 1, "A", 0, 3);
    Contact(1, 2, "B", 0, 2);
    Export();
    Data = DataSet();
    ASSERT_EQ(ImportOne(home.file("out.CSV")), FileImport::Read);
    EXPECT_EQ(Data.ContactTable[0].Ring, 0);
    EXPECT_EQ(Data.ContactTable[1].Ring, 0);
    EXPECT_EQ(GetListFieldText(5, 9, 3), "None");
    InitExtFlags[8] = 1;
    EXPECT_EQ(GetListFieldText(5, 9, 3), "Both");
    EXPECT_EQ(GetListFieldText(5, 8, 7), "Private");
    EXPECT_EQ(GetListFieldText(14, 4, 1), "");
}

TEST_F(ContactFile, ChineseNamesAreCutToSixteenBytes) {
    platform::SetLocaleOverride(0x804);
    const QString nine = QString::fromUtf8("一二三四五六七八九");
    home.write("cn.CSV", platform::EncodeCp("Radio ID,Name\r\n1," + nine + "\r\n", 936));
    ASSERT_EQ(ImportOne(home.file("cn.CSV")), FileImport::Read);
    EXPECT_EQ(RTrimNul(Data.ContactTable[0].Name.raw()), nine.left(8));
}

// The data file keeps contact texts in code page 936 whatever the system's.
// Under the Western code page a text it holds ("Müller", "café") is imported
// and comes back from Save and Open byte for byte, and so is a stand-in for a
// byte that the system's code page does not decode. A text it cannot hold
// ("Straße", "Österreich") would be saved as "?": the list is not applied,
// the data stays as it was, the message names the list, the line and why,
// and the import is reported incomplete. Only the part of a text that is
// stored counts.
TEST_F(ContactFile, TextsTheDataFileCannotHoldLeaveTheListNotApplied) {
    home.writeLanguage("english.ini", listfix::Language().replace("29132=Go\n", "29132=Go\n29135=Not in 936\n"));
    InitExtFlags.fill(1);
    ListImportDialog in;
    {
        // 0x81 before a quote is no character of code page 950.
        platform::SetLocaleOverride(0x404);
        home.write("raw.CSV", "Radio ID,Name,Remarks\r\n8,Raw,\"x\x81\"\r\n");
        in.Text_File[listtype::Contacts] = home.file("raw.CSV");
        ASSERT_TRUE(in.Command_Import_Click());
        platform::SetLocaleOverride(0x409);
        EXPECT_EQ(RTrimNul(Data.ContactTable[0].Remarks.raw()), "x" + QString(QChar(char16_t(0xF881))));
    }
    in.Text_File[listtype::Contacts] =
        File("held.CSV", QString::fromUtf8("Radio ID,Name,City,Callsign,State,Country,Remarks\r\n"
                                           "7,Müller,café,DL1ü,Zürich,abcdefghijklmnopÖ,très\r\n"));
    ASSERT_TRUE(in.Command_Import_Click());
    EXPECT_EQ(ui.texts(), (QStringList{"Import Complete!", "Import Complete!"}));
    const QStringList texts{QString::fromUtf8("Müller"), QString::fromUtf8("café"), QString::fromUtf8("DL1ü"),
                            QString::fromUtf8("Zürich"), "abcdefghijklmnop", QString::fromUtf8("très")};
    auto textsOf = [](const ContactInfo& k) {
        return QStringList{RTrimNul(k.Name.raw()),  RTrimNul(k.City.raw()),    RTrimNul(k.Callsign.raw()),
                           RTrimNul(k.State.raw()), RTrimNul(k.Country.raw()), RTrimNul(k.Remarks.raw())};
    };
    EXPECT_EQ(textsOf(Data.ContactTable[0]), texts);

    QByteArray saved, again;
    ASSERT_TRUE(BuildDataFileBytes(Data, "English", false, saved));
    EXPECT_TRUE(saved.contains(platform::EncodeCp(QString::fromUtf8("Müller"), 936) + '\0' +
                               platform::EncodeCp(QString::fromUtf8("café"), 936) + '\0'));
    DataSet opened;
    DataFileReadOptions read;
    read.checkModel = false;
    ASSERT_EQ(ParseDataFile(saved, opened, read).status, DataFileStatus::Ok);
    EXPECT_EQ(textsOf(opened.ContactTable[0]), texts);
    ASSERT_TRUE(BuildDataFileBytes(opened, "English", false, again));
    EXPECT_EQ(again, saved);

    const QString widthLine = "1," + QString("b").repeated(16) + QString::fromUtf8("ß,ABCDEFGß");
    const QString longTail = "," + QString("x").repeated(300);
    struct Case {
        const char* file;
        QString text;    // the file
        QString line;    // the line the message shows
        QString refused; // the text it shows
    };
    const Case cases[] = {
        {"name.CSV", QString::fromUtf8("Radio ID,Name\r\n1,Ann\r\n2,Straße\r\n"), QString::fromUtf8("2,Straße"),
         QString::fromUtf8("Straße")},
        {"remarks.CSV", QString::fromUtf8("Radio ID,Name,Remarks\r\n1,Ann,\"Ö, ok\"\r\n"),
         QString::fromUtf8("1,Ann,\"Ö, ok\""), QString::fromUtf8("Ö, ok")},
        // A character past the stored width does not count; one inside does.
        {"width.CSV", "Radio ID,Name,Callsign\r\n" + widthLine + "\r\n", widthLine, QString::fromUtf8("ABCDEFGß")},
        {"long.CSV", QString::fromUtf8("Radio ID,Name,X\r\n1,Straße") + longTail + "\r\n",
         MessageExcerpt(QString::fromUtf8("1,Straße") + longTail), QString::fromUtf8("Straße")},
        {"country.cgi", QString::fromUtf8("Radio ID,Name,Country<br/>1,Ann,Österreich<br/>"),
         QString::fromUtf8("1,Ann,Österreich"), QString::fromUtf8("Österreich")},
    };
    const DataSet before = Data;
    for (const Case& k : cases) {
        ui.shown.clear();
        const QString path = File(k.file, k.text);
        in.Text_File[listtype::Contacts] = path;
        EXPECT_TRUE(in.Command_Import_Click()) << k.file;
        EXPECT_EQ(ui.texts(), (QStringList{"Contacts: " + path + "\r\n" + k.line + "\r\n\"" + k.refused +
                                               "\": Not in 936",
                                           "Import incomplete: 1 of 1 lists not applied"}))
            << k.file;
        EXPECT_TRUE(Data == before) << k.file;
    }
}

}  // namespace
