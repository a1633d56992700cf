// Times filling the two contact lists of the group-call list editor over the
// used group contacts: the window-free fill (every group contact read, the
// members looked up, both lists put in name order) at 10000 contacts and at
// 5000, whose ratio shows how the fill grows (2 for linear growth, 4 for
// quadratic), and the dialog's load with its list views, plus one ">>" click
// in the open dialog. Sides take turns round by round; medians are printed.
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/gridstate.h"
#include "editors/forms/frm_x_gcall.h"
#include "editors/gcalleditor.h"

namespace {

// Chinese-looking names in no particular order, so the sort has work to do.
QString NameOf(int i) {
    QString s;
    for (int k = 0; k < 6; ++k) s += QChar(0x4E00 + (i * 7919 + k * 104729) % 20000);
    return s;
}

void BuildContacts(int count) {
    Data = DataSet();
    for (int i = 0; i < count; ++i) {
        ContactInfo& c = Data.ContactTable[i];
        c.EntryNo = i + 1;
        c.Used = 1;
        c.CallType = 1;
        c.Number = 100000 + (i * 7) % count;
        c.Name = NameOf(i);
    }
    GCallInfo& list = Data.GCallTable[0];
    list.EntryNo = 1;
    list.Used = 1;
    list.Name = QStringLiteral("Bench");
    list.Count = kGCallMemberCount;
    for (int p = 0; p < kGCallMemberCount; ++p) list.Members[static_cast<size_t>(p)] = p * (count / kGCallMemberCount);
    EditListIndex = 15;
    EditRecordNo[15] = 1;
}

struct Side {
    std::string name;
    std::function<void()> prepare;
    std::function<void()> run;
    std::vector<double> ms;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double TimeOnce(Side& s) {
    s.prepare();
    const auto t0 = std::chrono::steady_clock::now();
    s.run();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    constexpr int kRounds = 9;

    GCallEditor editor;
    std::unique_ptr<Frm_X_GCall> dialog;
    size_t shown = 0;
    std::vector<Side> sides;
    sides.push_back({"fill, 10000 group contacts", [] { BuildContacts(kContactCount); }, [&] { editor.Load(); }, {}});
    sides.push_back({"fill, 5000 group contacts", [] { BuildContacts(kContactCount / 2); }, [&] { editor.Load(); }, {}});
    sides.push_back({"dialog load, 10000 contacts",
                     [&] {
                         BuildContacts(kContactCount);
                         dialog = std::make_unique<Frm_X_GCall>();
                     },
                     [&] {
                         dialog->FormLoad();
                         shown = static_cast<size_t>(dialog->ListView1[0]->topLevelItemCount());
                     },
                     {}});
    sides.push_back({"\">>\" in the dialog, 10000 contacts",
                     [&] {
                         BuildContacts(kContactCount);
                         dialog = std::make_unique<Frm_X_GCall>();
                         dialog->FormLoad();
                         dialog->ListView1[0]->setCurrentItem(dialog->ListView1[0]->topLevelItem(0));
                     },
                     [&] { dialog->CommandIn->click(); },
                     {}});

    for (Side& s : sides) TimeOnce(s);  // warm-up
    for (int r = 0; r < kRounds; ++r)
        for (Side& s : sides) s.ms.push_back(TimeOnce(s));

    std::printf("Group-call list editor, %d rounds (median ms):\n", kRounds);
    for (const Side& s : sides) std::printf("  %-40s %9.3f ms\n", s.name.c_str(), Median(s.ms));
    std::vector<double> ratio;
    for (int r = 0; r < kRounds; ++r) ratio.push_back(sides[0].ms[static_cast<size_t>(r)] / sides[1].ms[static_cast<size_t>(r)]);
    std::printf("  growth 10000 / 5000 contacts: %.2f (linear 2, quadratic 4)\n", Median(ratio));
    std::printf("  available contacts shown by the dialog: %zu\n", shown);
    return 0;
}
