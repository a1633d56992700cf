/*
 * Copies the stored alarm settings into the working copy AlertEdit, fills every list, shows each
 * field in its list, then applies the rules that enable, disable or clear lists according to other
 * picks. The tables kAnalogFields, kDigitalFields and kLoneWorkerFields drive both showing and
 * storing, so a field converts the same way in both directions. Picks change only list state until
 * Ok converts the lists and text boxes back into AlertEdit and copies it into the data, keeping
 * the stored alert tones. Load must run before any pick or Ok, since it builds the lists those
 * calls index.
 */
#include "settings/alert.h"

#include "common/langtext.h"
#include "common/textnum.h"
#include "common/formatters.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/picklists.h"
#include "platform/ui.h"

namespace {

// Items "1" .. "255" of a 1..255 second field; item i holds i + 1.
PickItems Seconds() { return NumberItems(1, 255); }

// Text 2636, then "1" .. "255": item n holds n.
PickItems Cycles() {
    // Built from 0 so that position n shows and holds n, e.g. position 3 holds 3; only item 0's
    // text is replaced.
    PickItems items = NumberItems(0, 255);
    items[0].Text = GetLangText(2636);
    return items;
}

// How a list shows and stores its field: by list index; a 1..255 second
// field as item value - 1; a 0-based channel index by the item's data (the
// index + 1) and name.
enum class FieldKind { Index, Seconds, Channel };

// Ties a list's position in its array to the AlertSet member it shows and stores, and to the
// conversion used in both directions.
struct ListField {
    int list;
    int16_t AlertSet::*field;
    FieldKind kind;
};

// The analog alarm's Combo1(i); the ID code, Combo1(2), follows the ID type.
constexpr ListField kAnalogFields[] = {
    {0, &AlertSet::AnalogAlarmType, FieldKind::Index},   {1, &AlertSet::AnalogIdType, FieldKind::Index},
    {3, &AlertSet::AnalogAlarmTime, FieldKind::Seconds}, {4, &AlertSet::AnalogTxTime, FieldKind::Seconds},
    {5, &AlertSet::AnalogRxTime, FieldKind::Seconds},    {6, &AlertSet::AnalogChannelSelect, FieldKind::Index},
    {7, &AlertSet::AnalogChannel, FieldKind::Channel},   {8, &AlertSet::AnalogCycles, FieldKind::Index},
};
// The digital alarm's Combo2(i); the ring and the call type, Combo2(2) and
// Combo2(3), are the alarm contact's.
constexpr ListField kDigitalFields[] = {
    {0, &AlertSet::DigitalAlarmType, FieldKind::Index},   {1, &AlertSet::DigitalChannel, FieldKind::Channel},
    {4, &AlertSet::DigitalAlarmTime, FieldKind::Seconds}, {5, &AlertSet::DigitalTxTime, FieldKind::Seconds},
    {6, &AlertSet::DigitalRxTime, FieldKind::Seconds},    {7, &AlertSet::DigitalChannelSelect, FieldKind::Index},
    {8, &AlertSet::DigitalCycles, FieldKind::Index},
};
// The lone worker's Combo3(i).
constexpr ListField kLoneWorkerFields[] = {
    {0, &AlertSet::LoneWorkerResponseTime, FieldKind::Index},
    {1, &AlertSet::LoneWorkerPreAlarmTime, FieldKind::Index},
    {2, &AlertSet::LoneWorkerResponse, FieldKind::Index},
};

// Chooses the item for a stored value: Seconds stored 10 chooses position 9, the item "10";
// Channel stored 3 chooses the item whose text is channel 3's name and whose data is 4.
void ShowField(ComboState& c, int value, FieldKind kind) {
    switch (kind) {
    case FieldKind::Index: c.ChoosePosition(value); break;
    case FieldKind::Seconds: c.ChoosePosition(static_cast<long>(value) - 1); break;
    case FieldKind::Channel: c.ChooseTextAndData(GetChannelName(value, QString()), static_cast<long>(value) + 1); break;
    }
}

// Nothing chosen stores item 0; a channel with nothing chosen stores 0.
int16_t StoredField(const ComboState& c, FieldKind kind) {
    switch (kind) {
    // Inverse of ShowField: position 9 stores 10; nothing chosen counts as position 0 and stores
    // 1, the list's lowest value.
    case FieldKind::Seconds: return static_cast<int16_t>(c.indexOrZero() + 1);
    case FieldKind::Channel: return static_cast<int16_t>(c.data(1) - 1);
    case FieldKind::Index: break;
    }
    return static_cast<int16_t>(c.indexOrZero());
}

// Each f.list in the table must be below N, the size of the list array; entry order does not
// matter because each entry names its own list.
template <std::size_t N, std::size_t M>
void ShowFields(std::array<ComboState, N>& lists, const ListField (&fields)[M], const AlertSet& a) {
    for (const ListField& f : fields) ShowField(lists[static_cast<std::size_t>(f.list)], a.*f.field, f.kind);
}

template <std::size_t N, std::size_t M>
void StoreFields(const std::array<ComboState, N>& lists, const ListField (&fields)[M], AlertSet& a) {
    for (const ListField& f : fields) a.*f.field = StoredField(lists[static_cast<std::size_t>(f.list)], f.kind);
}

}  // namespace

// The lists are filled first because showing a value chooses a position in them; Data is only read
// here, so nothing reaches the data before Ok.
void AlertSettings::Load() {
    FillAlertLists();
    AlertEdit = Data.SettingsData.AlertSet;
    ShowAlertForm();
}

// Every list is replaced by a default ComboState, so nothing from an earlier Load, items or
// choice, carries over.
void AlertSettings::FillAlertLists() {
    for (auto* group : {&Combo1, &Combo2})
        for (ComboState& c : *group) c = ComboState();
    for (ComboState& c : Combo3) c = ComboState();
    Combo4 = ComboState();

    Combo1[0].items = TextItems({2630, 2631, 2632, 2633});
    Combo2[0].items = TextItems({2630, 2631, 330234, 330235});
    Combo1[1].items = TextItems({2436});
    Combo1[1].items.push_back({QStringLiteral("DTMF"), 1});
    Combo1[1].items.push_back({QStringLiteral("5Tone"), 2});
    for (ComboState* c : {&Combo1[3], &Combo1[4], &Combo1[5], &Combo2[4], &Combo2[5], &Combo2[6]}) c->items = Seconds();
    Combo1[6].items = Combo2[7].items = TextItems({2634, 2635});
    Combo1[7].items = ChannelComboItems(0, QString());
    Combo2[1].items = ChannelComboItems(1, QString());
    Combo1[8].items = Combo2[8].items = Cycles();
    Combo2[3].items = TextItems({20550, 20551, 20552});
    Combo2[2].items = TextItems({20553, 20554, 20555, 20556});
    Combo2[2].visible = false;  // the ring is carried, not shown
    // Lone-worker times are stored by position, so stored 0 chooses the first item.
    Combo3[0].items = NumberItems(1, 256, 1, GetLangText(330230));
    Combo3[1].items = NumberItems(1, 256, 1, GetLangText(330231));
    Combo3[2].items = TextItems({330232, 330233});
    Combo4.items = NumberItems(0, 255);
}

void AlertSettings::ShowAlertForm() {
    const AlertSet& a = AlertEdit;
    ShowFields(Combo1, kAnalogFields, a);
    ShowFields(Combo2, kDigitalFields, a);
    // The contact's call type and ring lie outside the tables and are chosen here by position,
    // before CallTypeRule reads the call type.
    Combo2[3].ChoosePosition(a.AlarmContact.CallType);
    Combo2[2].ChoosePosition(a.AlarmContact.Ring);
    ShowFields(Combo3, kLoneWorkerFields, a);
    // The rules read the lists just shown (the call-type rule may clear the
    // ring).
    ModeRule();
    // FillIdCodes reads the ID type already shown and AnalogIdCode, so it must follow ShowFields
    // for the analog table.
    FillIdCodes();
    AnalogChannelRule();
    CallTypeRule();
    DigitalChannelRule();

    Text1[0] = LongToStr(a.AlarmContact.Number);
    Text1[1] = RTrimNul(a.AlarmContact.Name);
    Text1[2] = RTrimNul(a.AlarmContact.City);
    Text1[3] = RTrimNul(a.AlarmText);
    Text1[4] = RTrimNul(a.StunText);
    Text1[5] = RTrimNul(a.KillText);
    Text1[6] = RTrimNul(a.WakeUpText);

    const OptionSet& o = Data.SettingsData.OptionSet;
    // Only a stored 1 shows checked; the shown state is also kept in check1Shown_ and
    // check2Shown_, so Ok can tell whether the user changed the box.
    Check1 = check1Shown_ = o.ManDownAlarm == 1;
    Check2 = check2Shown_ = a.ReceiveAlarm == 1;
    Combo4.ChoosePosition(o.ManDownDelay);
}

// ---------------------------------------------------------------------------
// Rules
// ---------------------------------------------------------------------------

void AlertSettings::ModeRule() {
    // Position 0 of the alarm type enables only the alarm time; any other type disables the alarm
    // time and enables ID type, ID code, TX time and RX time.
    const bool timeOnly = Combo1[0].index == 0;
    Combo1[3].enabled = timeOnly;
    for (int i : {1, 2, 4, 5}) Combo1[static_cast<size_t>(i)].enabled = !timeOnly;
}

// Rebuilds the ID code list from the ID type: position 1 fills DTMF codes, position 2 five-tone
// codes, position 0 leaves it empty with nothing chosen. A filled list chooses the item whose text
// is AnalogIdCode + 1, e.g. stored 4 chooses "5".
void AlertSettings::FillIdCodes() {
    ComboState& codes = Combo1[2];
    codes.items.clear();
    codes.index = -1;
    if (Combo1[1].index == 1) codes.items = DtmfIdItems();
    if (Combo1[1].index == 2) codes.items = FiveToneIdItems();
    if (!codes.items.empty()) codes.ChooseText(QString::number(AlertEdit.AnalogIdCode + 1));
}

void AlertSettings::AnalogChannelRule() { Combo1[7].enabled = Combo1[6].index != 1; }

void AlertSettings::CallTypeRule() {
    // Any call type but position 0 forces the ring to position 0 and locks it; position 0 unlocks
    // it without changing the ring.
    if (Combo2[3].index > 0) {
        Combo2[2].ChoosePosition(0);
        Combo2[2].enabled = false;
    } else {
        Combo2[2].enabled = true;
    }
}

void AlertSettings::DigitalChannelRule() { Combo2[1].enabled = Combo2[7].index != 1; }

// ComboAt gives null for a list number out of range; the rules run only when Pick returns true,
// and each reads the list just picked.
void AlertSettings::PickCombo1(int i, int index) {
    ComboState* c = ComboAt(Combo1, i);
    if (!c || !c->Pick(index)) return;
    if (i == 0) ModeRule();
    if (i == 1) FillIdCodes();
    if (i == 6) AnalogChannelRule();
}

void AlertSettings::PickCombo2(int i, int index) {
    ComboState* c = ComboAt(Combo2, i);
    if (!c || !c->Pick(index)) return;
    if (i == 3) CallTypeRule();
    if (i == 7) DigitalChannelRule();
}

void AlertSettings::PickCombo3(int i, int index) {
    if (ComboState* c = ComboAt(Combo3, i)) c->Pick(index);
}

void AlertSettings::PickCombo4(int index) { Combo4.Pick(index); }

// ---------------------------------------------------------------------------
// OK
// ---------------------------------------------------------------------------

void AlertSettings::Ok() {
    AlertSet& a = AlertEdit;
    StoreFields(Combo1, kAnalogFields, a);
    // The ID code text is the stored code + 1, e.g. "5" stores 4; a text ValOrDefault cannot read,
    // such as that of the empty list, gives the default 1 and stores 0.
    a.AnalogIdCode = static_cast<int16_t>(ValOrDefault(Combo1[2].text(), 1) - 1);
    StoreFields(Combo2, kDigitalFields, a);
    a.AlarmContact.Ring = static_cast<int16_t>(Combo2[2].indexOrZero());
    a.AlarmContact.CallType = static_cast<int16_t>(Combo2[3].indexOrZero());
    StoreFields(Combo3, kLoneWorkerFields, a);
    if (Check2 != check2Shown_) a.ReceiveAlarm = Check2 ? 1 : 0;

    // A number that is not numeric or lies outside 32 bits stores 0.
    a.AlarmContact.Number = static_cast<int32_t>(ValOrDefault(Text1[0], 0));
    a.AlarmContact.Name = RTrimNul(Text1[1]);
    a.AlarmContact.City = RTrimNul(Text1[2]);
    a.AlarmText = RTrimNul(Text1[3]);
    a.StunText = RTrimNul(Text1[4]);
    a.KillText = RTrimNul(Text1[5]);
    a.WakeUpText = RTrimNul(Text1[6]);

    OptionSet& o = Data.SettingsData.OptionSet;
    if (Check1 != check1Shown_) o.ManDownAlarm = Check1 ? 1 : 0;
    o.ManDownDelay = static_cast<uint8_t>(Combo4.indexOrZero());

    // The tones are set aside first because the whole AlertSet assignment would otherwise replace
    // them with AlertEdit's copy from Load, losing what the tone dialog stored since.
    const auto tones = Data.SettingsData.AlertSet.AlertTones;
    Data.SettingsData.AlertSet = a;
    Data.SettingsData.AlertSet.AlertTones = tones;
}

void AlertSettings::TonesClick() { platform::Ui().ShowForm(QStringLiteral("Frm_AlertVoice")); }
