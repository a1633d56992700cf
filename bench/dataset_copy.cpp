// The whole-data-set operations: building new data, making the file image
// equal to the working data (tables shared until changed), assigning a data
// set to one whose tables have records of their own (in place), the first
// change of every table after a copy (each table gets records of its own),
// comparing two data sets that share nothing, and serialising every contact.
#include <QCoreApplication>
#include <cstdio>

#include "data/band.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/serialize.h"
#include "rounds.h"
#include "tables.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InitModelAndBand();
    // Filled twice from scratch: two equal data sets that share nothing.
    const auto fill = [] {
        Data = DataSet();
        InitAllData();
        for (int i = 0; i < kContactCount; ++i) {
            Data.ContactTable[i].Used = 1;
            Data.ContactTable[i].Name = QStringLiteral("Contact %1").arg(i + 1);
        }
        return Data;
    };
    const DataSet separate = fill();
    const DataSet filled = fill();

    bool same = false;
    qsizetype bytes = 0;
    bench::Rounds({{"InitAllData", [] { InitAllData(); }},
                   // As a save or DataToFileImage does it: the tables shared.
                   {"file image from the working data", [] { ShareDataSet(FileImage, Data); },
                    [&] {
                        Data = filled;
                        ShareDataSet(FileImage, separate);
                    }},
                   // A data set with records of its own takes new ones in place.
                   {"assignment in place", [&] { Data = separate; }, [&] { bench::OwnTables(Data); }},
                   {"first change of each table", [] { bench::OwnTables(Data); },
                    [&] {
                        Data = filled;
                        ShareDataSet(FileImage, Data);
                    }},
                   {"compare, nothing shared", [&] { same = separate == filled; }},
                   {"serialise contacts", [&] {
                        recordio::ByteWriter w(1252);
                        for (const ContactInfo& c : filled.ContactTable) w(c);
                        bytes = w.bytes().size();
                    }}},
                  9)
        .Run()
        .Print();
    std::printf("  (equal %d, %lld contact bytes)\n", same ? 1 : 0, static_cast<long long>(bytes));
    return same ? 0 : 1;
}
