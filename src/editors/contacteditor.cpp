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
    RingItems = {GetLangText(20553), GetLangText(20554)};
    if (InitExtFlags[8] != 0) RingItems << GetLangText(20555) << GetLangText(20556);
    CallTypeItems = {GetLangText(20550), GetLangText(20551), GetLangText(20552)};
    for (size_t k = 0; k < ExtraVisible.size(); ++k) ExtraVisible[k] = InitExtFlags[k] != 0;
    RingSel = 0;
    CallTypeSel = 0;
    RingEnabled = true;
    NumberEnabled = true;

    if (Work.Used < 1) {
        NumberText.clear();
        NameText = DefaultContactName(Index());
        Extra.fill(QString());
        CallTypeSel = 1;
    } else {
        NumberText = QString::number(Work.Number);
        NameText = RTrimNul(Work.Name);
        Extra = {RTrimNul(Work.City), RTrimNul(Work.Callsign), RTrimNul(Work.State), RTrimNul(Work.Country),
                 RTrimNul(Work.Remarks)};
        RingSel = (Work.Ring >= 0 && Work.Ring < RingItems.size()) ? Work.Ring : 0;
        CallTypeSel = (Work.CallType >= 0 && Work.CallType <= 2) ? Work.CallType : 0;
    }
    CallTypeChanged();
    if (NumberText == kAllCallText) NumberEnabled = false;
}

void ContactEditor::CallTypeChanged() {
    if (CallTypeSel == 0) {
        RingEnabled = true;
    } else {
        RingSel = 0;
        RingEnabled = false;
    }
    if (CallTypeSel == 2) {
        if (IsAllCallFree()) {
            NumberText = kAllCallText;
            NumberEnabled = false;
        } else {
            CallTypeSel = 1;
            CallTypeChanged();
        }
        return;
    }
    if (NumberText == kAllCallText) NumberText.clear();
    NumberEnabled = true;
}

void ContactEditor::NumberLostFocus() {
    QString t = FormatNumText(NumberText, 0);
    if (!t.isEmpty() && t != kAllCallText) {
        const long v = t.toLong();
        if (v > kMaxNumber) t = QString::number(kMaxNumber);
        if (v < 0) t.clear();
    }
    NumberText = t;
    if (t == kAllCallText) {
        if (IsAllCallFree()) {
            CallTypeSel = 2;
            CallTypeChanged();
        } else {
            CallTypeSel = 1;
            CallTypeChanged();
            NumberText.clear();
        }
    }
}

bool ContactEditor::SaveRecord() {
    const int i = static_cast<int>(Index());
    NumberLostFocus();
    const int oldUsed = Work.Used;
    const int oldCallType = Work.CallType;
    if (IsOnlyGroupContact(i) && (NumberText.isEmpty() || CallTypeSel != 1)) {
        Refuse(99006);
        return false;
    }
    QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
    if (IsBlankName(name)) name.clear();
    if (!name.isEmpty() && !NumberText.isEmpty()) {
        if (!IsNumberUnique(i, 5, NumberText, CallTypeSel)) {
            Refuse(kMsgNumberUsed);
            return false;
        }
        if (SameName < 1 && !IsNameUnique(i, 5, name)) {
            Refuse(kMsgNameUsed);
            return false;
        }
        Work.Number = static_cast<int32_t>(NumberText.toLong());
        Work.Name = name + QChar(0);
        Work.City = RTrimNul(Extra[0]) + QChar(0);
        Work.Callsign = RTrimNul(Extra[1]) + QChar(0);
        Work.State = RTrimNul(Extra[2]) + QChar(0);
        Work.Country = RTrimNul(Extra[3]) + QChar(0);
        Work.Remarks = RTrimNul(Extra[4]) + QChar(0);
        Work.Ring = static_cast<int16_t>(std::max(RingSel, 0));
        Work.CallType = static_cast<int16_t>(std::max(CallTypeSel, 0));
        Work.Used = 1;
    } else {
        Work.Used = 0;
    }
    Data.ContactTable[i] = Work;
    UpdateContactRefs(i + 1, oldUsed, oldCallType);
    return true;
}
