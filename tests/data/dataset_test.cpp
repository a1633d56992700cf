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
    a.ContactTable[5].Name = "Five";
    DataSet b = a;
    EXPECT_TRUE(b.ContactTable.SharesRecords(a.ContactTable));
    const DataSet& constB = b;
    EXPECT_EQ(constB.ContactTable[5].Name.raw().trimmed(), "Five");  // reading keeps the share
    EXPECT_TRUE(b.ContactTable.SharesRecords(a.ContactTable));

    ContactInfo& c = b.ContactTable[5];  // a change gets b records of its own
    EXPECT_FALSE(b.ContactTable.SharesRecords(a.ContactTable));
    c.Name = "Changed";
    EXPECT_EQ(a.ContactTable[5].Name.raw().trimmed(), "Five");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(b.CHTable.SharesRecords(a.CHTable));  // the other tables stay shared

    for (ContactInfo& r : a.ContactTable) r.Used = 1;  // iterating to change, too
    EXPECT_EQ(b.ContactTable[0].Used, 0);
    Table<ContactInfo, kContactCount> moved = std::move(a.ContactTable);
    EXPECT_EQ(a.ContactTable[0].Used, 1);  // a moved-from table keeps its records
    EXPECT_EQ(moved[0].Used, 1);
}
