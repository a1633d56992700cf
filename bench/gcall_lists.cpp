// Times filling the two contact lists of the group-call list editor over the
// used group contacts: the window-free fill (every group contact read, the
// members looked up, both lists put in name order) at 10000 contacts and at
// 5000, whose ratio shows how the fill grows (2 for linear growth, 4 for
// quadratic), and the dialog's load with its list views, plus one ">>" click
// in the open dialog that moves a contact into a list of 63 members. Timed through rounds.h: a warm-up, then the four take
// turns round by round, each from contacts built afresh (untimed); the growth
// is the 10000 / 5000 ratio taken round by round.
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "data/dataset.h"
#include "data/gridstate.h"
#include "editors/forms/frm_x_gcall.h"
#include "editors/gcalleditor.h"
#include "rounds.h"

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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);

    GCallEditor editor;
    std::unique_ptr<Frm_X_GCall> dialog;
    size_t shown = 0, moved = 0;
    // Each run starts from the contacts built afresh (and a new dialog), untimed.
    const auto fresh = [&](int count) {
        dialog.reset();
        BuildContacts(count);
    };
    const auto openDialog = [&] {
        fresh(kContactCount);
        dialog = std::make_unique<Frm_X_GCall>();
    };
    // Both lists filled: every group contact either available or a member.
    bool filled = true;
    const auto fill = [&](int count) -> bench::Side {
        return {count == kContactCount ? "fill, 10000 group contacts" : "fill, 5000 group contacts",
                [&] { editor.Load(); }, [&fresh, count] { fresh(count); },
                [&filled, &editor, count] {
                    filled = filled && editor.Lists.Members.size() == size_t(kGCallMemberCount) &&
                             editor.Lists.Avail.size() == size_t(count - kGCallMemberCount);
                }};
    };
    bench::Rounds rounds({fill(kContactCount),
                          fill(kContactCount / 2),
                          {"dialog load, 10000 contacts",
                           [&] {
                               dialog->FormLoad();
                               shown = static_cast<size_t>(dialog->ListView1[0]->topLevelItemCount());
                           },
                           openDialog},
                          {"\">>\" in the dialog, 10000 contacts",
                           [&] {
                               dialog->CommandIn->click();
                               moved = static_cast<size_t>(dialog->ListView1[1]->topLevelItemCount());
                           },
                           [&] {
                               // One member fewer, so that ">>" has room to move the contact.
                               openDialog();
                               Data.GCallTable[0].Count = kGCallMemberCount - 1;
                               dialog->FormLoad();
                               dialog->ListView1[0]->setCurrentItem(dialog->ListView1[0]->topLevelItem(0));
                           }}},
                         15);
    std::printf("Group-call list editor (median, min, max of the rounds):\n");
    rounds.Run().Print().PrintRatio(0, 1);
    std::printf("  growth 10000 / 5000 contacts: linear 2, quadratic 4\n");
    std::printf("  available contacts shown by the dialog: %zu; members after \">>\": %zu\n", shown, moved);
    dialog.reset();
    if (!filled || shown != size_t(kContactCount - kGCallMemberCount) || moved != size_t(kGCallMemberCount)) {
        std::printf("unexpected: the dialog's lists were not filled as they should be\n");
        return 1;
    }
    return 0;
}
