/*
 * Loads, shows and stores one group-call list: its member contacts and the group contacts still
 * available, each keyed by contact number. ShowRecord copies the table record into Work and builds
 * the member rows from Work's contact indexes. It then builds the available rows from the contact
 * table minus those members, so the member pass must come first. A repeated number in either pass
 * ends that pass, shows a clash message and sets ContactListError. SaveRecord maps member rows
 * back to contact indexes by number, writes the record and then updates group-list references.
 */
#include "gcalleditor.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/names.h"
#include "data/refs.h"
#include "platform/ui.h"

namespace {
constexpr int kGroupCall = 1;
constexpr long kTextContacts = 12005;
constexpr long kTextNo = 10500;
}  // namespace

GCallEditor::GCallEditor() : RecordEditor(kGrid, kGCallCount, 21500) {
    Lists.AvailOrder = MemberPair::ByContact;
    Lists.MemberOrder = MemberPair::ByContact;
}

ListRow GCallEditor::ContactRow(const QString& name, long number) {
    const QString n = QString::number(number);
    // Example: name "Ops" with number 9 gives key "M9", text "Ops", sub-key "C9" and sub-item "9";
    // later passes read the number back from the row with toLong.
    return {QLatin1Char('M') + n, name, QLatin1Char('C') + n, n, QString(), QString()};
}

// An out-of-range x gives -1. The scan covers used and unused contacts, so the clash found may be
// an unused slot.
long GCallEditor::FindClashingContact(long x) {
    if (x < 0 || x >= kContactCount) return -1;
    const ContactInfo& c = Data.ContactTable[static_cast<int>(x)];
    for (int j = 0; j < kContactCount; ++j) {
        if (j == x) continue;
        const ContactInfo& o = Data.ContactTable[j];
        if (o.CallType == c.CallType && o.Number == c.Number) return j;
    }
    return -1;
}

// When a clash partner is found, the message adds the number and both contact positions, 1-based.
// Example: x 4, other 2 in the member list appends "3,5" after the "no" text; in the available
// list it appends "-3", two spaces, the "no" text and "-5".
void GCallEditor::ReportClash(long x, bool memberList) {
    ContactListError = true;
    const long other = FindClashingContact(x);
    QString text = QLatin1String(kClashText);
    if (other != -1) {
        const QString no = GetLangText(kTextNo);
        text += QLatin1Char(':') + QString::number(Data.ContactTable[static_cast<int>(x)].Number) +
                QLatin1Char('\n') + GetLangText(kTextContacts) + QLatin1Char(' ') + no;
        if (memberList)
            text += QString::number(other + 1) + QLatin1Char(',') + QString::number(x + 1);
        else
            text += QLatin1Char('-') + QString::number(other + 1) + QStringLiteral("  ") + no + QLatin1Char('-') +
                    QString::number(x + 1);
    }
    platform::MsgBox(text, platform::MsgButtons::Ok);
}

void GCallEditor::ShowMemberList() {
    Lists.Members.clear();
    std::unordered_set<long> numbers;
    // The clamp keeps a damaged count from reading past Members.
    const int count = std::clamp<int>(Work.Count, 0, kGCallMemberCount);
    for (int i = 0; i < count; ++i) {
        const long m = Work.Members[static_cast<size_t>(i)];
        const QString name = GetContactName(m);
        if (name.isEmpty()) continue;  // gone: dropped by the next store
        const long number = GetContactNumber(m);
        // A second member with a number already seen is a clash; rows before it stay listed and
        // the rest are not shown.
        if (!numbers.insert(number).second) {
            ReportClash(m, true);
            break;
        }
        Lists.Members.push_back(ContactRow(name, number));
    }
    std::stable_sort(Lists.Members.begin(), Lists.Members.end(), MemberPair::ByContact);
}

void GCallEditor::ShowAvailableList() {
    Lists.Avail.clear();
    std::unordered_set<long> members;
    for (const ListRow& r : Lists.Members) members.insert(r.Name.toLong());
    std::unordered_set<long> shown;
    for (int j = 0; j < kContactCount; ++j) {
        const ContactInfo& c = Data.ContactTable[j];
        // Unused contacts, non-group contacts and contacts already among the members are left out.
        if (c.Used <= 0 || c.CallType != kGroupCall) continue;
        if (members.count(c.Number) != 0) continue;
        if (!shown.insert(c.Number).second) {
            ReportClash(j, false);
            break;
        }
        Lists.Avail.push_back(ContactRow(RTrimNul(c.Name), c.Number));
    }
    std::stable_sort(Lists.Avail.begin(), Lists.Avail.end(), MemberPair::ByContact);
}

void GCallEditor::ShowRecord() {
    ContactListError = false;
    Work = Data.GCallTable[static_cast<int>(Index())];
    Lists.AvailSel = Lists.MemberSel = -1;
    ShowMemberList();
    ShowAvailableList();
    // An unused record shows the default list name.
    NameText = Work.Used < 1 ? DefaultGroupListName(Index()) : RTrimNul(Work.Name);
}

bool GCallEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    if (Lists.Members.empty()) {
        Work.Name = QString();
        Work.Used = 0;
        Work.Count = 0;
    } else {
        QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
        // A blank name takes the default before the uniqueness check, so the default name is the
        // one checked.
        if (name.isEmpty()) name = DefaultGroupListName(i);
        if (!IsNameUnique(i, kGrid, name)) {
            Refuse(kMsgNameUsed);
            return false;
        }
        Work.Name = name;
        // Each member by its number among the used group contacts; a member
        // whose contact is gone is dropped.
        std::unordered_map<long, int> byNumber;
        for (int j = 0; j < kContactCount; ++j) {
            const ContactInfo& c = Data.ContactTable[j];
            // emplace keeps the first contact index for a number; a later contact with the same
            // number does not replace it.
            if (c.Used > 0 && c.CallType == kGroupCall) byNumber.emplace(c.Number, j);
        }
        int count = 0;
        for (const ListRow& r : Lists.Members) {
            const auto it = byNumber.find(r.Name.toLong());
            // Rows whose number no longer maps to a used group contact, and rows past
            // kGCallMemberCount, are skipped; count holds only stored members.
            if (it == byNumber.end() || count >= kGCallMemberCount) continue;
            Work.Members[static_cast<size_t>(count++)] = it->second;
        }
        Work.Used = 1;
        Work.Count = static_cast<int16_t>(count);
    }
    Data.GCallTable[i] = Work;
    // This runs after the table write, so it sees the list as stored.
    UpdateGroupListRefs(-1);
    return true;
}
