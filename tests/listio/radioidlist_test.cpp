// The radio IDs' list file.
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using RadioIds = ListTest;

TEST_F(RadioIds, LinesAndFields) {
    PersonInfo& r = Data.PersonTable[2];
    r.Used = 1;
    r.RadioId = 1234567;
    r.Name = "Base";
    r.ColourCode = 7;
    EXPECT_EQ(ExportLines(1), QStringList{"\"3\",\"1234567\",\"Base\""});
    ASSERT_EQ(ImportOne(home.file("out1.CSV"), 1), FileImport::Read);
    EXPECT_EQ(r.Used, 1);
    EXPECT_EQ(RTrimNul(r.Name.raw()), "Base");
    EXPECT_EQ(r.ColourCode, 0);  // no column carries it
    // An ID gets the radio-ID editor's range, 1..16776415.
    ASSERT_EQ(ImportText(1, "T10100,T10101,T10103\r\n1,-5,Neg\r\n5,99999999,Big\r\n2,x,Free\r\n"),
              FileImport::Read);
    EXPECT_EQ(Data.PersonTable[0].RadioId, 1);
    EXPECT_EQ(Data.PersonTable[4].RadioId, 16776415);
    EXPECT_EQ(Data.PersonTable[1].Used, 0);
    EXPECT_EQ(r.Used, 0);
    // A file without names: no name of an earlier import is left.
    ASSERT_EQ(ImportText(1, "T10100,T10101\r\n1,7\r\n"), FileImport::Read);
    EXPECT_EQ(RTrimNul(Data.PersonTable[0].Name.raw()), "");
}

TEST_F(RadioIds, ARepeatedIdStopsTheImport) {
    const DataSet before = Data;
    EXPECT_EQ(ImportText(1, "T10100,T10101,T10103\r\n1,7,A\r\n2, 7 ,B\r\n"), FileImport::Stopped);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ui.texts(), QStringList{"DupID"});
    EXPECT_EQ(ConflictTexts, QStringList{"DupID,Radio ID:7(#2,#1)"});
}

// IDs that the range makes equal are a duplicate as well.
TEST_F(RadioIds, IdsEqualInTheEditorsRangeAreADuplicate) {
    const DataSet before = Data;
    EXPECT_EQ(ImportText(1, "T10100,T10101,T10103\r\n1,0,A\r\n2,-9,B\r\n"), FileImport::Stopped);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ConflictTexts, QStringList{"DupID,Radio ID:-9(#2,#1)"});
}

}  // namespace
