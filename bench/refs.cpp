// Times the reference upkeep after a contact is deleted from a full data set
// (10000 group contacts, 250 group lists of 64 members that all hold the
// deleted contact, 256 channels naming it), and the number test over 10000
// contacts.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "data/clipboard.h"
#include "data/dataset.h"
#include "data/lookups.h"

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

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BuildData();
    const auto channels = Data.CHTable;
    const auto lists = Data.GCallTable;
    const ContactInfo victim = Data.ContactTable[kVictim];

    const int rounds = 50;
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        Data.CHTable = channels;
        Data.GCallTable = lists;
        Data.ContactTable[kVictim] = victim;
        const auto t0 = std::chrono::steady_clock::now();
        DeleteGridRow(5, kVictim + 1);
        times.push_back(Millis(std::chrono::steady_clock::now() - t0));
    }
    std::sort(times.begin(), times.end());
    std::printf("delete contact + upkeep: median %7.3f ms, worst %7.3f ms (%d rounds)\n", times[rounds / 2],
                times.back(), rounds);
    if (Data.GCallTable[0].Count != kGCallMemberCount - 1 || Data.CHTable[0].Contact == kVictim)
        std::printf("  unexpected result of the upkeep\n");

    times.clear();
    bool unique = false;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        unique = IsNumberUnique(-1, 5, "99", 1);  // no such number: the whole table is walked
        times.push_back(Millis(std::chrono::steady_clock::now() - t0));
    }
    std::sort(times.begin(), times.end());
    std::printf("IsNumberUnique, 10000 contacts: median %7.3f ms, worst %7.3f ms (%s)\n", times[rounds / 2],
                times.back(), unique ? "unique" : "clash");
    return 0;
}
