// Times the whole-data-set operations: building new data, copying the working
// data to the file image, comparing the two, and serialising every contact.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "data/band.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/serialize.h"

namespace {

template <class F>
double Millis(F&& f, int rounds) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) f();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / rounds;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InitModelAndBand();
    const int rounds = 10;
    std::printf("InitAllData:          %8.2f ms\n", Millis([] { InitAllData(); }, rounds));
    for (int i = 0; i < kContactCount; ++i) {
        Data.ContactTable[i].Used = 1;
        Data.ContactTable[i].Name = QStringLiteral("Contact %1").arg(i + 1);
    }
    std::printf("copy Data->FileImage: %8.2f ms\n", Millis([] { FileImage = Data; }, rounds));
    bool same = false;
    std::printf("compare:              %8.2f ms\n", Millis([&] { same = FileImage == Data; }, rounds));
    qsizetype bytes = 0;
    std::printf("serialise contacts:   %8.2f ms\n", Millis([&] {
                    recordio::ByteWriter w(1252);
                    for (const ContactInfo& c : Data.ContactTable) w(c);
                    bytes = w.bytes().size();
                }, rounds));
    std::printf("(equal %d, %lld contact bytes)\n", same ? 1 : 0, static_cast<long long>(bytes));
    return 0;
}
