// The data set aggregate: one copy, one comparison, one reset.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/dataset.h"

TEST(DataSetAggregate, CopyCompareAndReset) {
    DataSet a;
    EXPECT_EQ(a.CHTable.size(), 256);
    EXPECT_EQ(a.ContactTable.size(), 10000);
    EXPECT_EQ(a.RecordAudioTable.size(), 50000);
    a.ContactTable[9999].Name = "Last";
    a.RecordAudioTable[3].Audio = QByteArray(1000, 'x');
    a.SettingsData.OptionSet.ManDownAlarm = 1;
    DataSet b = a;
    EXPECT_TRUE(b == a);
    b.RecordAudioTable[3].Audio[0] = 'y';  // deep copy: a keeps its audio
    EXPECT_EQ(a.RecordAudioTable[3].Audio[0], 'x');
    EXPECT_FALSE(b == a);
    b = DataSet();
    EXPECT_TRUE(b == DataSet());
    EXPECT_THROW(a.CHTable[256], std::out_of_range);
    EXPECT_THROW(a.CHTable[-1], std::out_of_range);
}

TEST(DataSetAggregate, CopiesShareRecordsUntilOneIsChanged) {
    DataSet a;
    ContactInfo& five = a.ContactTable[5];
    five.Name = "Five";
    DataSet b = a;
    EXPECT_TRUE(b.ContactTable.SharesRecords(a.ContactTable));
    const DataSet& constB = b;
    EXPECT_EQ(constB.ContactTable[5].Name.raw().trimmed(), "Five");  // reading keeps the share
    EXPECT_TRUE(b.ContactTable.SharesRecords(a.ContactTable));

    // A change keeps the changed table's records where they are (a reference
    // taken before the copy is still a's); the copy gets records of its own.
    a.ContactTable[5].Name = "Changed";
    EXPECT_FALSE(b.ContactTable.SharesRecords(a.ContactTable));
    EXPECT_EQ(&a.ContactTable[5], &five);
    EXPECT_EQ(five.Name.raw().trimmed(), "Changed");
    EXPECT_EQ(b.ContactTable[5].Name.raw().trimmed(), "Five");
    EXPECT_TRUE(b.CHTable.SharesRecords(a.CHTable));  // the other tables stay shared
    for (ContactInfo& r : b.ContactTable) r.Used = 1;  // iterating to change, too
    EXPECT_EQ(a.ContactTable[0].Used, 0);

    // Assigned to, a table with records of its own takes the new ones in
    // place; one that shares its records, or any while a TableSharing
    // lives, shares the other's.
    a.ContactTable = b.ContactTable;
    EXPECT_EQ(&a.ContactTable[5], &five);
    EXPECT_EQ(five.Name.raw().trimmed(), "Five");
    EXPECT_FALSE(a.ContactTable.SharesRecords(b.ContactTable));
    DataSet c = b;
    c.ContactTable = a.ContactTable;
    EXPECT_TRUE(c.ContactTable.SharesRecords(a.ContactTable));
    ShareDataSet(a, b);
    EXPECT_TRUE(a.ContactTable.SharesRecords(b.ContactTable));
    EXPECT_TRUE(a == b);

    Table<ContactInfo, kContactCount> moved = std::move(a.ContactTable);
    EXPECT_EQ(a.ContactTable[0].Used, 1);  // a moved-from table keeps its records
    EXPECT_EQ(moved[0].Used, 1);
}
