/*
 * Checks the contact list's CSV round trip with the shared list fixture. Contacts placed in Data
 * are exported to out.CSV and compared as text, or CSV text is imported into Data and compared
 * field by field. InitExtFlags decides which optional columns the export writes and which ring
 * values it names, while the import reads the known headings a file holds. The range of the Radio
 * ID is also checked through a data file that is built and parsed again.
 */
#include "data/datafile.h"
#include "listio/contactlist.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio/valuetexts.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;

class ContactFile : public ListTest {
protected:
    // Writes every contact to out.CSV in the test home folder and returns that file's text; a
    // failed export is reported as a test failure, but the text is still returned.
    QString Export() {
        const QString path = home.file("out.CSV");
        EXPECT_TRUE(ExportToFile(listtype::Contacts, path));
        return Read("out.CSV");
    }
    // Fills the optional text columns; the remark holds a comma and quotes, so the export must
    // quote it and double its quotes.
    static void Full(ContactInfo& c) {
        c.Callsign = "CS1";
        c.City = "Town";
        c.State = "ST";
        c.Country = "Land";
        c.Remarks = "Note, \"x\"";
    }
};

// With every flag clear only five columns are written; No. is the table index plus one (index 2
// gives 3), and call type 1 and ring 1 are written by name.
TEST_F(ContactFile, FlagsClearWriteFiveColumns) {
    Full(Contact(2, 1001, "Ann", 1, 1));
    EXPECT_EQ(Export(), "\"No.\",\"Radio ID\",\"Name\",\"Call Type\",\"Ring\"\r\n"
                        "\"3\",\"1001\",\"Ann\",\"Group\",\"Ring\"\r\n");
}

TEST_F(ContactFile, AllFlagsWriteEveryColumnAndReadBackWithFlagsClear) {
    // Flag bytes 0 to 4 add the optional text columns, and byte 8 lets ring value 3 be written as
    // Both.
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
    // The flags are cleared before reading, which shows that the import reads every column the
    // header names whatever the flags say.
    InitExtFlags.fill(0);
    Data = DataSet();
    ASSERT_EQ(ImportOne(home.file("out.CSV")), FileImport::Read);
    // Each contact comes back at its own index with EntryNo index+1; texts are compared without
    // trailing NULs because stored fields may carry them.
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
    // The renamed headings No., Call Type and Ring no longer match the file's English ones, so
    // those columns are skipped while the others are still read.
    home.writeLanguage("english.ini", listfix::Language()
                                          .replace("10500=No.", "10500=Nr")
                                          .replace("10505=Call Type", "10505=Typ")
                                          .replace("10502=Ring", "10502=Klingel"));
    Data = DataSet();
    ASSERT_EQ(ImportOne(home.file("out.CSV")), FileImport::Read);
    // Numbered by the running counter in line order, call type and ring 0.
    EXPECT_EQ(ContactNames(), (QStringList{"Dan", "Eve"}));
    // Dan was exported first from index 1, so he lands at index 0; his remark and callsign still
    // come from their columns.
    const ContactInfo& first = Data.ContactTable[0];
    EXPECT_EQ(first.Number, 600);
    EXPECT_EQ(first.CallType, 0);
    EXPECT_EQ(first.Ring, 0);
    EXPECT_EQ(RTrimNul(first.Remarks.raw()), "Note, \"x\"");
    EXPECT_EQ(RTrimNul(first.Callsign.raw()), "CS1");
    EXPECT_EQ(Data.ContactTable[1].Number, 500);
}

TEST_F(ContactFile, FieldValues) {
    // Afterwards the old contact is gone, because the import replaces the whole table rather than
    // adding to it.
    Contact(0, 1, "Old");
    const QString path = File("c.CSV",
                              "Radio ID,Name,Call Type,Ring\r\n"
                              "12.5,A,Group,Both\r\n"
                              "abc,B,All,Vibrate\r\n"
                              "8,C,nonsense,Ring\r\n"
                              "7,abcdefghijklmnopqrst,Private,None\r\n");
    ASSERT_EQ(ImportOne(path), FileImport::Read);
    const auto& t = Data.ContactTable;
    // 12.5 is cut to 12; Group gives call type 1 and Both gives ring 3.
    EXPECT_EQ(t[0].Number, 12);
    EXPECT_EQ(t[0].CallType, 1);
    EXPECT_EQ(t[0].Ring, 3);  // values 2 and 3 are read whatever byte 8 says
    EXPECT_EQ(t[1].Used, 0);  // "abc": a free contact
    // A call type text that is not known reads as 0.
    EXPECT_EQ(t[2].CallType, 0);
    // The 20-character name keeps only its first 16 characters.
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
    // Each text is imported on its own, so clamped values that are equal never meet as duplicates;
    // each result is kept at its own position for the data file.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(ImportText(listtype::Contacts, QString("Radio ID,Name\r\n%1,N\r\n").arg(c.text)), FileImport::Read)
            << c.text;
        const ContactInfo& got = Data.ContactTable[0];
        EXPECT_EQ(got.Used, c.number < 0 ? 0 : 1) << c.text;
        if (c.number >= 0) EXPECT_EQ(got.Number, c.number) << c.text;
        imported.ContactTable[i] = got;
        imported.ContactTable[i].EntryNo = i + 1;
    }
    QByteArray bytes;
    // The file is built and parsed without the model check, and every used contact must keep its
    // number. This shows that each clamped value is one a saved file gives back.
    ASSERT_TRUE(BuildDataFileBytes(imported, "English", false, bytes));
    DataSet opened;
    DataFileReadOptions read;
    read.checkModel = false;
    ASSERT_EQ(ParseDataFile(bytes, opened, read).status, DataFileStatus::Ok);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(opened.ContactTable[i].Used, imported.ContactTable[i].Used) << cases[i].text;
        if (imported.ContactTable[i].Used > 0)
            EXPECT_EQ(opened.ContactTable[i].Number, imported.ContactTable[i].Number) << cases[i].text;
    }
    ui.shown.clear();
    const DataSet before = Data;
    EXPECT_EQ(ImportText(listtype::Contacts, "Radio ID,Name\r\n99999998,A\r\n-3,B\r\n16776415,C\r\n"),
              FileImport::Stopped);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ConflictTexts, QStringList{"DupID,Contacts:16776415(#3,#1)"});
}

TEST_F(ContactFile, RingsBeyondOneNeedTheVibrationFlag) {
    // With flag 8 clear, ring values 3 and 2 are not written by name, so both read back as 0.
    Contact(0, 1, "A", 0, 3);
    Contact(1, 2, "B", 0, 2);
    Export();
    Data = DataSet();
    ASSERT_EQ(ImportOne(home.file("out.CSV")), FileImport::Read);
    EXPECT_EQ(Data.ContactTable[0].Ring, 0);
    EXPECT_EQ(Data.ContactTable[1].Ring, 0);
    // Field 9 of list 5 is the ring: value 3 shows as None until flag 8 is set.
    EXPECT_EQ(GetListFieldText(5, 9, 3), "None");
    InitExtFlags[8] = 1;
    EXPECT_EQ(GetListFieldText(5, 9, 3), "Both");
    EXPECT_EQ(GetListFieldText(5, 8, 7), "Private");
    EXPECT_EQ(GetListFieldText(14, 4, 1), "");
}

TEST_F(ContactFile, ChineseNamesAreCutToSixteenBytes) {
    // Under this locale override, texts use code page 936; the nine characters need more than 16
    // bytes, so only the first eight are kept.
    platform::SetLocaleOverride(0x804);
    const QString nine = QString::fromUtf8("一二三四五六七八九");
    home.write("cn.CSV", platform::EncodeCp("Radio ID,Name\r\n1," + nine + "\r\n", 936));
    ASSERT_EQ(ImportOne(home.file("cn.CSV")), FileImport::Read);
    EXPECT_EQ(RTrimNul(Data.ContactTable[0].Name.raw()), nine.left(8));
}

}  // namespace
