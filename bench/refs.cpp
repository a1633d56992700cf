// The reference upkeep after a contact is deleted from a full data set
// (10000 group contacts, 250 group lists of 64 members that all hold the
// deleted contact, 256 channels naming it), and the number test over 10000
// contacts. Each deletion starts from the same tables, put back untimed.
#include <QCoreApplication>
#include <cstdio>

#include "data/clipboard.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "rounds.h"
#include "tables.h"

namespace {

constexpr int kVictim = 5000;

void BuildData() {
    Data = DataSet();
    for (int i = 0; i < kContactCount; ++i) {
        ContactInfo& c = Data.ContactTable[i];
        c.EntryNo = i + 1;
        c.Used = 1;
        c.CallType = 1;
        c.Number = 100000 + i;
        c.Name = QStringLiteral("Contact %1").arg(i + 1);
    }
    for (int g = 0; g < kGCallCount; ++g) {
        GCallInfo& list = Data.GCallTable[g];
        list.EntryNo = static_cast<int16_t>(g + 1);
        list.Used = 1;
        list.Count = kGCallMemberCount;
        for (int p = 0; p < kGCallMemberCount - 1; ++p) list.Members[p] = (g * 40 + p) % kContactCount;
        list.Members[kGCallMemberCount - 1] = kVictim;
    }
    for (int i = 0; i < kChannelCount; ++i) {
        CHInfo& c = Data.CHTable[i];
        c.EntryNo = static_cast<int16_t>(i + 1);
        c.Used = 1;
        c.Contact = kVictim;
        c.RxGroupList = static_cast<int16_t>(i % kGCallCount + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BuildData();
    const DataSet before = Data;

    bool upkept = true, unique = false;
    bench::Rounds({{"delete contact + upkeep",
                    [&] {
                        DeleteGridRow(5, kVictim + 1);
                        upkept = upkept && Data.GCallTable[0].Count == kGCallMemberCount - 1 &&
                                 Data.CHTable[0].Contact != kVictim;
                    },
                    // The tables back, each with records of its own (the
                    // first change after a copy is timed elsewhere).
                    [&] {
                        Data = before;
                        bench::OwnTables(Data);
                    }},
                   // No such number: the whole table is walked.
                   {"IsNumberUnique, 10000 contacts", [&] { unique = IsNumberUnique(-1, 5, "99", 1); }}},
                  15)
        .Run()
        .Print();
    if (!upkept || !unique) {
        std::printf("unexpected result of the upkeep or the number test\n");
        return 1;
    }
    return 0;
}
