/*
 * Implements the list units for the one-touch data: quick calls, status messages and one-touch
 * keys. Each exports one line per item and reads fields into a buffer, which
 * CopyImportBufferToList writes over the data set's whole array. Quick calls and keys then repair
 * their references in ResolveListLinks. A key's target travels in links_ as a name, plus a contact
 * number when SameName is on. links_ is filled from the file by SetImportField or from the current
 * data by CopyListToImportBuffer, and the target is looked up again against the final contact
 * table. The three functions at the end hand out function-static instances.
 */
#include "listio/onetouchlists.h"

#include <algorithm>

#include "common/featureflags.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/refs.h"
#include "listio/contactlist.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"
#include "listio/nameindex.h"
#include "listio/settingslist.h"

namespace {

using QuickCalls = decltype(OneKeySet::QuickCalls);
using StatusMessages = decltype(OneKeySet::StatusMessages);
using OneKeys = decltype(OneKeySet::OneKeys);
// The counts come from the std::array sizes, so the item range checks follow the data layout.
constexpr int kQuickCalls = static_cast<int>(std::tuple_size_v<QuickCalls>);
constexpr int kStatusMessages = static_cast<int>(std::tuple_size_v<StatusMessages>);
constexpr int kOneKeys = static_cast<int>(std::tuple_size_v<OneKeys>);

// ---- Quick calls ------------------------------------------------------------------------

enum QuickField : int16_t { kQuickItem = 0, kSignalType = 1, kCodeNo = 2 };

constexpr ListColumn kQuickColumns[] = {
    {kQuickItem, {TextOf(30310)}},
    {kSignalType, {TextOf(30311)}},
    {kCodeNo, {TextOf(30312)}},
};

class QuickCallList final : public SettingsListUnit<QuickCallInfo, kQuickCalls> {
public:
    QuickCallList() : SettingsListUnit(kQuickColumns) {}

    int16_t Type() const override { return listtype::QuickCalls; }

    // Every quick call has a line, in use or not.
    QString ItemLine(const DataSet& d, int32_t item) const override {
        // Items are 1-based, and one outside 1..kQuickCalls gives an empty line.
        if (item < 1 || item > kQuickCalls) return {};
        const QuickCallInfo& q = d.SettingsData.OneKeySet.QuickCalls[item - 1];
        return ListLineBuilder()
            .Add(item)
            .Add(GetListFieldText(listtype::QuickCalls, kSignalType, q.SignalType))
            .Add(GetListFieldText(listtype::QuickCalls, kCodeNo, q.CodeNo))
            .Line();
    }

    void ClearImportBuffer() override { buffer_.fill(QuickCallInfo()); }

    // Returns false only when the value overflows. An item out of range or any field other than
    // signal type and code number is ignored and still reported as success.
    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        QuickCallInfo* q = Entry(item);
        if (!q || (field != kSignalType && field != kCodeNo)) return true;
        bool over = false;
        (field == kSignalType ? q->SignalType : q->CodeNo) = GetListFieldValue(listtype::QuickCalls, field, text, &over);
        return !over;
    }

    void CopyImportBufferToList(DataSet& d) override { d.SettingsData.OneKeySet.QuickCalls = buffer_; }

    // A quick call whose code is no longer in use keeps its signalling with
    // code number 0.
    void ResolveListLinks(DataSet& d, ApplyIndexes&) override {
        // Every quick call is checked, including those with signal type 0.
        for (QuickCallInfo& q : d.SettingsData.OneKeySet.QuickCalls)
            q.CodeNo = static_cast<int16_t>(CheckQuickCallCode(q.SignalType, q.CodeNo));
    }
};

// ---- Status messages --------------------------------------------------------------------------

enum StatusField : int16_t { kStatusItem = 0, kStatusText = 1 };

constexpr ListColumn kStatusColumns[] = {
    {kStatusItem, {TextOf(30320)}},
    {kStatusText, {TextOf(30321)}},
};

class StatusMessageList final : public SettingsListUnit<StatusInfo, kStatusMessages> {
public:
    StatusMessageList() : SettingsListUnit(kStatusColumns) {}

    int16_t Type() const override { return listtype::StatusTexts; }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        if (item < 1 || item > kStatusMessages) return {};
        const StatusInfo& s = d.SettingsData.OneKeySet.StatusMessages[item - 1];
        // A status message not in use gets no line.
        if (s.StatusUsed <= 0) return {};
        return ListLineBuilder().Add(item).Add(RTrimNul(s.StatusText.raw())).Line();
    }

    // A message's number is its position.
    void ClearImportBuffer() override {
        // Each entry starts from a default StatusInfo, numbered i+1 and with empty text.
        for (int i = 0; i < kStatusMessages; ++i) {
            StatusInfo& s = buffer_[i];
            s = StatusInfo();
            s.StatusNo = static_cast<int16_t>(i + 1);
            s.StatusText = QString();
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        StatusInfo* s = Entry(item);
        if (!s || field != kStatusText) return true;
        s->StatusText = ImportedText(text, decltype(StatusInfo::StatusText)::kLength);
        // Whether the message is in use is decided on the raw text, so any non-empty cell marks it
        // in use.
        s->StatusUsed = text.isEmpty() ? 0 : 1;
        return true;
    }

    void CopyImportBufferToList(DataSet& d) override { d.SettingsData.OneKeySet.StatusMessages = buffer_; }
};

// ---- One-touch keys -------------------------------------------------------------------------------

enum KeyField : int16_t {
    kKeyItem = 0, kKeyMode = 1, kKeyFunction = 2, kCallType = 3, kTarget = 4, kAction = 5, kContentNo = 6,
    kTargetNumber = 7,
};
// CallType values: 1 targets a quick call and 2 targets a contact.
constexpr int16_t kQuickCallTarget = 1;
constexpr int16_t kContactTarget = 2;
// The defaults cycle the key functions through 1..kKeyFunctions.
constexpr int kKeyFunctions = 13;
// Target names are cut to the length of a contact name.
constexpr int kTargetBytes = decltype(ContactInfo::Name)::kLength;

constexpr ListColumn kKeyColumns[] = {
    {kKeyItem, {TextOf(30330)}},
    {kKeyMode, {TextOf(30331)}},
    {kKeyFunction, {TextOf(30332)}},
    {kCallType, {TextOf(30333)}},
    {kTarget, {TextOf(30334)}},
    {kTargetNumber, {TextOf(30334), Literal(" "), TextOf(20510)}, true},
    {kAction, {TextOf(30335)}},
    {kContentNo, {TextOf(30336)}},
};

// A key's target as a name: "QuickCall " and the number of a quick call in
// use, the contact's name, or text 30350 for none. A quick-call target
// outside the four quick calls is none.
QString TargetName(const DataSet& d, const OneKeyInfo& k) {
    // CallTarget is 1-based, and 0 or below means no target. A quick call only counts when its
    // signal type is above 0.
    if (k.CallTarget > 0) {
        if (k.CallType == kQuickCallTarget && k.CallTarget <= kQuickCalls &&
            d.SettingsData.OneKeySet.QuickCalls[k.CallTarget - 1].SignalType > 0)
            return QStringLiteral("QuickCall ") + QString::number(k.CallTarget);
        // The contact index is CallTarget - 1.
        if (k.CallType == kContactTarget) return GetContactName(k.CallTarget - 1);
    }
    return ListText(30350);
}

// Gives -1 for any target that is not a contact.
long TargetNumber(const OneKeyInfo& k) { return k.CallType == kContactTarget ? GetContactNumber(k.CallTarget - 1) : -1; }

// The quick call a target name gives: "QuickCall", one character and a
// number of at most 4, rounded; 0 for any other name and for a number below
// the 16-bit range.
int32_t QuickCallOfName(const QString& name) {
    // The name must be longer than 10 characters, and mid(10) skips "QuickCall" and the one
    // character after it. Example: "QuickCall 3" gives "3" and so 3, and "QuickCall 9" is above
    // kQuickCalls and gives 0.
    if (name.size() <= 10 || !name.startsWith(QLatin1String("QuickCall"))) return 0;
    const QString number = name.mid(10);
    if (!IsNumeric(number) || ToDouble(number) > kQuickCalls) return 0;
    return ReadInt<int16_t>(number, nullptr).value_or(0);
}

// A key's reference (part of ImportLinkNames).
struct KeyLink {
    // The target as exported or as read, before it is looked up.
    QString targetName;
    // -1 means no number, and then the contact is matched by name alone.
    int32_t targetNumber = -1;
};

class OneTouchKeyList final : public SettingsListUnit<OneKeyInfo, kOneKeys> {
public:
    OneTouchKeyList() : SettingsListUnit(kKeyColumns) {}

    int16_t Type() const override { return listtype::OneTouchKeys; }

    // Every key has a line.
    QString ItemLine(const DataSet& d, int32_t item) const override {
        // Every key from 1 to kOneKeys gets a line, whatever its settings.
        if (item < 1 || item > kOneKeys) return {};
        const OneKeyInfo& k = d.SettingsData.OneKeySet.OneKeys[item - 1];
        ListLineBuilder line;
        line.Add(item)
            .Add(GetListFieldText(listtype::OneTouchKeys, kKeyMode, k.KeyMode))
            .Add(GetListFieldText(listtype::OneTouchKeys, kKeyFunction, k.KeyFunction))
            .Add(GetListFieldText(listtype::OneTouchKeys, kCallType, k.CallType))
            .Add(TargetName(d, k));
        // With SameName on, an extra cell follows the target: the contact's number for a contact
        // target, or empty otherwise.
        if (SameName > 0) line.Add(k.CallType == kContactTarget ? QString::number(TargetNumber(k)) : QString());
        return line.Add(GetListFieldText(listtype::OneTouchKeys, kAction, k.CallAction)).Add(k.ContentNo).Line();
    }

    void ClearImportBuffer() override {
        // Example of the default function: key 14 gets (13 % 13) + 1 = 1, and key 13 gets 13. Each
        // key's link is reset as well, so no target from an earlier import survives.
        for (int n = 1; n <= kOneKeys; ++n) {
            OneKeyInfo& k = buffer_[n - 1];
            k = OneKeyInfo();
            k.KeyMode = 1;
            k.KeyFunction = static_cast<int16_t>((n - 1) % kKeyFunctions + 1);
            k.CallType = kQuickCallTarget;
            k.KeySpare1 = -1;
            k.KeySpare2 = -1;
            links_[n - 1] = KeyLink();
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        OneKeyInfo* k = Entry(item);
        if (!k) return true;
        // links_ is indexed only after Entry has accepted the item, so item - 1 lies within range.
        KeyLink& link = links_[item - 1];
        bool over = false;
        switch (field) {
            // These four fields take the mapped value without an overflow check, and the function
            // always reports success for them.
            case kKeyMode: k->KeyMode = GetListFieldValue(listtype::OneTouchKeys, field, text); return true;
            case kKeyFunction: k->KeyFunction = GetListFieldValue(listtype::OneTouchKeys, field, text); return true;
            case kCallType: k->CallType = GetListFieldValue(listtype::OneTouchKeys, field, text); return true;
            case kAction: k->CallAction = GetListFieldValue(listtype::OneTouchKeys, field, text); return true;
            case kTarget: link.targetName = CutToAnsiBytes(text, kTargetBytes); return true;
            // A content number that is not a number becomes 0, and an overflow makes the function
            // return false.
            case kContentNo: k->ContentNo = ReadInt<int16_t>(text, &over).value_or(0); return !over;
            case kTargetNumber:
                // Read as the contacts' own numbers are, so that it still
                // names a contact whose number the import held to its range.
                if (const auto v = ReadContactNumber(text, &over)) link.targetNumber = *v;
                return !over;
            default: return true;
        }
    }

    // The keys keep their targets by name across an import that renumbers
    // the contacts.
    void CopyListToImportBuffer(const DataSet& d) override {
        // The current targets are exported as names. A number is kept only for a contact target
        // that is set, so keys find their contacts again after the contacts are renumbered.
        for (int i = 0; i < kOneKeys; ++i) {
            const OneKeyInfo& k = d.SettingsData.OneKeySet.OneKeys[i];
            links_[i] = {TargetName(d, k), k.CallType == kContactTarget && k.CallTarget > 0 ? static_cast<int32_t>(TargetNumber(k)) : -1};
        }
    }

    void CopyImportBufferToList(DataSet& d) override { d.SettingsData.OneKeySet.OneKeys = buffer_; }

    // Every key's CallTarget is cleared and recomputed from its link, so a call type that is
    // neither a quick call nor a contact ends with target 0.
    void ResolveListLinks(DataSet& d, ApplyIndexes& ix) override {
        for (int i = 0; i < kOneKeys; ++i) {
            OneKeyInfo& k = d.SettingsData.OneKeySet.OneKeys[i];
            const QString name = RTrimNul(links_[i].targetName);
            k.CallTarget = 0;
            if (k.CallType == kQuickCallTarget) {
                k.CallTarget = QuickCallOfName(name);
            } else if (k.CallType == kContactTarget) {
                const long number = SameName > 0 ? links_[i].targetNumber : -1;
                // With default -1 and useFirst 0, a miss returns -1, and the +1 turns it into 0
                // (no target). A hit at index i becomes the 1-based target i+1. The number narrows
                // the match only when SameName is on.
                k.CallTarget = static_cast<int32_t>(1 + IndexedFindContact(ix, name, -1, 0, number));
            }
        }
    }

private:
    // One link per key, at the same position as the key in buffer_ and in the data set.
    std::array<KeyLink, kOneKeys> links_;
};

}  // namespace

// Each unit is a function-static instance, created on the first call and reused after that.
ListUnit& QuickCallListUnit() {
    static QuickCallList unit;
    return unit;
}

ListUnit& StatusMessageListUnit() {
    static StatusMessageList unit;
    return unit;
}

ListUnit& OneTouchKeyListUnit() {
    static OneTouchKeyList unit;
    return unit;
}
