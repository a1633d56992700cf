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
