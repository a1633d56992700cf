// The receive group lists' list file: members found among the group-call
// contacts, the numbered layout, numbers telling equal names apart.
#include "listio_fixture.h"

namespace {

using listfix::ListTest;

class GroupLists : public ListTest {
protected:
    static std::vector<int> Members(int g) {
        const GCallInfo& l = Data.GCallTable[g];
        return std::vector<int>(l.Members.begin(), l.Members.begin() + l.Count);
    }
    static const QString kHeader;
};
const QString GroupLists::kHeader = "T11500,T11501,T11503\r\n";

TEST_F(GroupLists, MembersAreGroupContacts) {
    Contact(0, 10, "Private", 0);
    Contact(1, 11, "Alpha", 1);
    Contact(2, 12, "Bravo", 1);
    ASSERT_EQ(ImportText(8, kHeader + "2,Talk Groups,Bravo|Private||Alpha|Bravo\r\n"
                                      "3,Nobody,Private\r\n"
                                      "5,,Alpha\r\n"),
              FileImport::Read);
    // A private-call contact is no member; a contact named twice is one.
    EXPECT_EQ(Members(1), (std::vector<int>{2, 1}));
    EXPECT_EQ(Data.GCallTable[1].Used, 1);
    // A list without a group contact is free; one without a name is not.
    EXPECT_EQ(Data.GCallTable[2].Used, 0);
    EXPECT_EQ(Data.GCallTable[4].Used, 1);
    EXPECT_EQ(Data.GCallTable[0].Used, 0);
    EXPECT_EQ(ExportLines(8), (QStringList{"\"2\",\"Talk Groups\",\"Bravo|Alpha\"", "\"5\",\"\",\"Alpha\""}));
}

TEST_F(GroupLists, SixtyFiveNamesAreAReadError) {
    Contact(0, 10, "A", 1);
    const DataSet before = Data;
    const QString path = File("g.CSV", kHeader + "1,G," + QStringList(65, "A").join('|') + "\r\n");
    EXPECT_EQ(ImportOne(path, 8), FileImport::NotRead);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ui.texts(), QStringList{"ImportFromFileErrorr---8--" + path});
}

TEST_F(GroupLists, NumberedLayout) {
    for (int i = 0; i < 5; ++i) Contact(i, 10 + i, "M" + QString::number(i + 1), 1);
    ASSERT_EQ(ImportText(8, "T11500,T11501,Member1,Member 2,Member3,Member 4\r\n1,G,M1,M2,,M4\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{0, 1, 3}));
    // The member columns are no columns of the plain layout: with the marker
    // text empty, no file is numbered.
    home.writeLanguage("english.ini", listfix::Language().replace("11515=Member\n", "11515=\n"));
    ASSERT_EQ(ImportText(8, "T11500,T11501,Member1\r\n1,G,M1\r\n"), FileImport::Read);
    EXPECT_EQ(Data.GCallTable[0].Used, 0);
    ASSERT_EQ(ImportText(8, kHeader + "1,G,M5\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), std::vector<int>{4});
}

TEST_F(GroupLists, NumbersTellEqualNamesApart) {
    SameName = 1;
    Contact(0, 10, "Same", 1);
    Contact(1, 11, "Same", 1);
    Contact(2, 12, "Other", 1);
    const QString header = "T11500,T11501,T11503,T11503 T20510\r\n";
    ASSERT_EQ(ImportText(8, header + "1,G,Same|Other|Same,11|x|10\r\n"), FileImport::Read);
    // A number that is no number keeps its slot and finds by name.
    EXPECT_EQ(Members(0), (std::vector<int>{1, 2, 0}));
    const QString numbered = "T11500,T11501,Member 1,Member 2,Member1 T20510,Member 2 T20510\r\n";
    ASSERT_EQ(ImportText(8, numbered + "1,G,Same,Same,11,10\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{1, 0}));
    // A file without numbers: by name.
    ASSERT_EQ(ImportText(8, kHeader + "1,G,Same\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), std::vector<int>{0});
    // Without the mode the numbers are not read.
    SameName = 0;
    ASSERT_EQ(ImportText(8, header + "1,G,Same,11\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), std::vector<int>{0});
}

// A member whose contact is no longer in use is written as an empty name and
// -1; names and numbers stay paired, so the members after it are found.
TEST_F(GroupLists, AnUnusedMemberKeepsTheOthersOnTheirNumbers) {
    SameName = 1;
    Contact(0, 10, "X", 1);
    Contact(1, 11, "Y", 1).Used = 0;
    Contact(2, 12, "Y", 1);
    Contact(3, 13, "Z", 1);
    GCallInfo& l = Data.GCallTable[0];
    l.Used = 1;
    l.Name = "G";
    l.Count = 4;
    l.Members.fill(-1);
    std::copy_n(std::array<int32_t, 4>{0, 1, 2, 3}.begin(), 4, l.Members.begin());
    EXPECT_EQ(ExportLines(8), QStringList{"\"1\",\"G\",\"X||Y|Z\",\"10|-1|12|13\""});
    ASSERT_EQ(ImportOne(home.file("out8.CSV"), 8), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{0, 2, 3}));
}

// An import of the contacts finds every list's members again by name and
// number; a list none of whose members is found stays in use, empty.
TEST_F(GroupLists, AContactImportResolvesTheListsAgain) {
    Contact(0, 10, "A", 1);
    Contact(1, 11, "B", 1);
    for (int g : {0, 1}) {
        GCallInfo& l = Data.GCallTable[g];
        l.Used = 1;
        l.Name = "L";
        l.Count = 1;
        l.Members.fill(-1);
        l.Members[0] = g;
    }
    ASSERT_EQ(ImportText(listtype::Contacts, "Radio ID,Name,Call Type\r\n11,B,Group\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), std::vector<int>{});
    EXPECT_EQ(Data.GCallTable[0].Used, 1);
    EXPECT_EQ(Members(1), std::vector<int>{0});
}

}  // namespace
