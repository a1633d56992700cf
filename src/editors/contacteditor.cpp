/*
 * Edits one contact of ContactTable through the working copy Work. ShowRecord fills the number,
 * name and optional texts and both lists from the table record. CallTypeChanged and
 * NumberLostFocus keep the call type and the number box consistent with each other. SaveRecord
 * validates the result and writes Work back. The all-call number may belong to only one used
 * contact: choosing all call, or typing that number, claims it when IsAllCallFree, and otherwise
 * falls back to group call.
 */
#include "contacteditor.h"

#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/clipboard.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/names.h"
#include "data/refs.h"

namespace {
const QString kAllCallText = QStringLiteral("16777215");
}

ContactEditor::ContactEditor() : RecordEditor(kGrid, kContactCount, 20500) {}

// The record being edited is skipped, so a contact that already holds the all-call number does not
// block itself.
bool ContactEditor::IsAllCallFree() const {
    const long self = Index();
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        if (i != self && c.Used > 0 && c.Number == kAllCallNumber) return false;
    }
    return true;
}

void ContactEditor::ShowRecord() {
    Work = Data.ContactTable[static_cast<int>(Index())];
    // The lists are set by position, so a reload replaces their texts.
    RingList.items = InitExtFlags[8] != 0 ? TextItems({20553, 20554, 20555, 20556}) : TextItems({20553, 20554});
    CallTypeList.items = TextItems({20550, 20551, 20552});
    for (size_t k = 0; k < ExtraVisible.size(); ++k) ExtraVisible[k] = InitExtFlags[k] != 0;
    RingList.index = 0;
    CallTypeList.index = 0;
    RingEnabled = true;
    NumberEnabled = true;

    // An unused record starts with no number, the default name for its position and group call
    // (index 1).
    if (Work.Used < 1) {
        NumberText.clear();
        NameText = DefaultContactName(Index());
        Extra.fill(QString());
        CallTypeList.index = 1;
    } else {
        NumberText = QString::number(Work.Number);
        NameText = RTrimNul(Work.Name);
        Extra = {RTrimNul(Work.City), RTrimNul(Work.Callsign), RTrimNul(Work.State), RTrimNul(Work.Country),
                 RTrimNul(Work.Remarks)};
        RingList.ChoosePosition(Work.Ring);
        CallTypeList.ChoosePosition(Work.CallType);
    }
    // Running the call-type rule here puts the all-call number in place for an all-call record, or
    // clears it for any other type.
    CallTypeChanged();
    if (NumberText == kAllCallText) NumberEnabled = false;
}

void ContactEditor::CallTypeChanged() {
    if (CallTypeList.index == 0) {
        RingEnabled = true;
    } else {
        RingList.index = 0;
        RingEnabled = false;
    }
    // All call needs the number to be free. If it is taken, the type falls back to group and the
    // rule runs once more; index 1 cannot recurse again.
    if (CallTypeList.index == 2) {
        if (IsAllCallFree()) {
            NumberText = kAllCallText;
            NumberEnabled = false;
        } else {
            CallTypeList.index = 1;
            CallTypeChanged();
        }
        return;
    }
    // Leaving all call drops the all-call text so that it is not stored under another call type.
    if (NumberText == kAllCallText) NumberText.clear();
    NumberEnabled = true;
}

void ContactEditor::NumberLostFocus() {
    QString t = FormatNumText(NumberText, 0);
    // A number above kMaxNumber is clamped (for example 16777000 becomes 16776415) and a negative
    // one is cleared. The all-call text itself skips these limits.
    if (!t.isEmpty() && t != kAllCallText) {
        const long v = t.toLong();
        if (v > kMaxNumber) t = QString::number(kMaxNumber);
        if (v < 0) t.clear();
    }
    NumberText = t;
    // Typing the all-call number selects all call when it is free; otherwise the type becomes
    // group and the number is emptied.
    if (t == kAllCallText) {
        if (IsAllCallFree()) {
            CallTypeList.index = 2;
            CallTypeChanged();
        } else {
            CallTypeList.index = 1;
            CallTypeChanged();
            NumberText.clear();
        }
    }
}

bool ContactEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    // The number rule runs first so that the checks below see a clamped number and a matching call
    // type.
    NumberLostFocus();
    const int oldUsed = Work.Used;
    const int oldCallType = Work.CallType;
    // Refused when this contact is the only group contact and the edit would empty its number or
    // change it away from group call.
    if (IsOnlyGroupContact(i) && (NumberText.isEmpty() || CallTypeList.index != 1)) {
        Refuse(99006);
        return false;
    }
    QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
    if (IsBlankName(name)) name.clear();
    // Only a record with both a name and a number is stored as used; otherwise only Used is
    // cleared and the other fields of Work stay as they were.
    if (!name.isEmpty() && !NumberText.isEmpty()) {
        if (!IsNumberUnique(i, 5, NumberText, CallTypeList.index)) {
            Refuse(kMsgNumberUsed);
            return false;
        }
        // Name uniqueness is enforced only while SameName is below 1.
        if (SameName < 1 && !IsNameUnique(i, 5, name)) {
            Refuse(kMsgNameUsed);
            return false;
        }
        Work.Number = static_cast<int32_t>(NumberText.toLong());
        // Each stored text gets a trailing NUL character appended.
        Work.Name = name + QChar(0);
        Work.City = RTrimNul(Extra[0]) + QChar(0);
        Work.Callsign = RTrimNul(Extra[1]) + QChar(0);
        Work.State = RTrimNul(Extra[2]) + QChar(0);
        Work.Country = RTrimNul(Extra[3]) + QChar(0);
        Work.Remarks = RTrimNul(Extra[4]) + QChar(0);
        Work.Ring = static_cast<int16_t>(RingList.indexOrZero());
        Work.CallType = static_cast<int16_t>(CallTypeList.indexOrZero());
        Work.Used = 1;
    } else {
        Work.Used = 0;
    }
    Data.ContactTable[i] = Work;
    // The old Used and CallType are passed on so references can follow the change.
    UpdateContactRefs(i + 1, oldUsed, oldCallType);
    return true;
}
