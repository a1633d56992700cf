/*
 * Builds the table of 110 settings rows once and serves it, and maps key-function numbers to their
 * texts and to the items of a key's list. Each row holds its page, a function that builds its
 * list, a getter and setter of one OptionSet field made from a pointer to member, and the rule and
 * offset that turn a stored value into a list index and back. A row's list is built only when its
 * items function is called, so language texts are read then, not when the table is made. Rows 58
 * and 60 copy row 57's list, and rows 39, 51 and 55 govern the three report-ID boxes, matching
 * kReportTypeRow.
 */
#include "settings/optrows.h"

#include <type_traits>

#include "common/featureflags.h"
#include "common/formatters.h"
#include "common/langtext.h"

namespace {

// Language text ids; the off text heads most lists here, including the key list, where it stands
// for function 0.
constexpr long kTextOff = 39006;  // the off entry of every list
constexpr long kTextOn = 39007;   // the on entry of every switch
constexpr long kTextSeconds = 39005;
constexpr long kTextMs = 39022;
constexpr long kTextReportChannel = 39066;  // the report channel lists' first item
constexpr long kTextUnlimited = 39077;

// ---- lists ----

// count texts from id first on.
PickItems TextRun(long first, int count) {
    // Every item's data is 0, unlike TextItems whose data is the position; the rows using TextRun
    // are Index rows, which ignore the data.
    PickItems items;
    for (int i = 0; i < count; ++i) items.push_back({GetLangText(first + i), 0});
    return items;
}

// The items keep their own data, so a NumberItems tail restarts its data at 0 rather than
// continuing the positions of head.
PickItems Join(PickItems head, const PickItems& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

PickItems OnOff() { return TextItems({kTextOff, kTextOn}); }
PickItems OneToFive() { return NumberItems(1, 5); }
PickItems OneTo256() { return NumberItems(1, 256); }
PickItems CallTypes() { return TextItems({20550, 20551, 20552}); }
// 31 items, 0 to 30, each followed by the seconds text; with offset 0 the index is the stored
// value.
PickItems HangTimes() { return NumberItems(0, 30, 1, GetLangText(kTextSeconds)); }
// Nine items: text 39057 at index 0, then 1 to 8 at the index equal to their number.
PickItems Volumes() { return Join(TextItems({39057}), NumberItems(1, 8)); }
PickItems ReportChannels() { return ChannelPickItems(1, GetLangText(kTextReportChannel)); }

PickItems VoxDelays() {
    PickItems items;
    const QString unit = GetLangText(kTextSeconds);
    for (int i = 0; i <= 25; ++i) items.push_back({FormatPattern((i + 5) * 0.1, QStringLiteral("#0.0")) + unit, 0});
    return items;
}

PickItems TimeZones() {
    PickItems items;
    const QString prefix = GetLangText(39032);
    // Index i shows i - 12, so the 26 items run from -12 to 13 and index 12 shows 0;
    // QString::number adds no plus sign.
    for (int i = 0; i <= 25; ++i) items.push_back({prefix + QString::number(i - 12), 0});
    return items;
}

// Four call prompts with feature byte 8, else the first two.
PickItems CallAlertModes() { return TextRun(30081, InitExtFlags[8] != 0 ? 4 : 2); }

PickItems BtHoldTimes() {
    // 122 items: off at index 0, 1S to 120S at indexes 1 to 120, the unlimited text at 121.
    return Join(Join(TextItems({kTextOff}), NumberItems(1, 120, 1, QStringLiteral("S"))), TextItems({kTextUnlimited}));
}

// Off, 30 ms, then 1 s to 5 s in half seconds.
PickItems BtLinkDelays() {
    PickItems items = TextItems({kTextOff});
    items.push_back({QStringLiteral("30ms"), 0});
    // i / 2.0 steps in half seconds: i = 1 gives "1.5s", and i = 8 gives "5s", since
    // QString::number drops a zero fraction. Index 0 is off, 1 is 30 ms, and 2 to 10 are 1 s to 5
    // s.
    for (int i = 0; i <= 8; ++i) items.push_back({QString::number(1 + i / 2.0) + QLatin1Char('s'), 0});
    return items;
}

PickItems KeyItems() {
    PickItems items;
    // Item n shows function KeyComboFunctions()[n]; function 0 shows the off text rather than the
    // text of KeyFunctionTextId(0).
    for (int f : KeyComboFunctions()) items.push_back({f == 0 ? GetLangText(kTextOff) : GetLangText(KeyFunctionTextId(f)), 0});
    return items;
}

// ---- fields ----

template <auto M>
int Get(const OptionSet& o) {
    // M is a pointer to an OptionSet member; the field is read as int whatever its integer type.
    return o.*M;
}
template <auto M>
void Set(OptionSet& o, int v) {
    // remove_cvref_t yields the field's plain type, so the int is cast to exactly that type before
    // it is written.
    o.*M = static_cast<std::remove_cvref_t<decltype(o.*M)>>(v);
}
template <int I>
int GetKey(const OptionSet& o) {
    return o.PfKeyFunction[I];
}
template <int I>
void SetKey(OptionSet& o, int v) {
    o.PfKeyFunction[I] = static_cast<int16_t>(v);
}

// The lambdas passed as items capture nothing, which lets them convert to this plain function
// pointer; the row stores how to build its list, not the list.
template <auto M>
OptRow Row(int page, PickItems (*items)(), OptRule rule = OptRule::Index, int offset = 0) {
    OptRow r;
    r.page = page;
    r.items = items;
    r.get = &Get<M>;
    r.set = &Set<M>;
    r.rule = rule;
    r.offset = offset;
    return r;
}

// All nine key rows share KeyItems and the Key rule, so a key's value is matched by function
// number; offset stays 0.
template <int I>
OptRow KeyRow() {
    OptRow r;
    r.page = kPageKeys;
    r.items = KeyItems;
    r.get = &GetKey<I>;
    r.set = &SetKey<I>;
    r.rule = OptRule::Key;
    return r;
}

OptRow Hidden(OptRow r) {
    r.hidden = true;
    return r;
}

// box must be the index whose kReportTypeRow entry is this row: 39 for 0, 51 for 1, 55 for 2.
OptRow Governs(OptRow r, int box) {
    r.reportBox = box;
    return r;
}

// Only the source row index is recorded; the list itself is copied from that row after the lists
// are built.
OptRow CopyOf(OptRow r, int row) {
    r.listFrom = row;
    return r;
}

std::array<OptRow, kOptComboCount> BuildRows() {
    using O = OptionSet;
    // Index k must match Combo1(k) and its label text 30120 + k, so an entry cannot move without
    // both.
    std::array<OptRow, kOptComboCount> r{};
    r[0] = Row<&O::KeyBeep>(kPageAnnouncements, OnOff);
    // Off at index 0, then four texts from 39014, so the stored values run from 0 to 4.
    r[1] = Row<&O::AutoPowerOff>(kPagePowerSave, [] { return Join(TextItems({kTextOff}), TextRun(39014, 4)); });
    r[2] = Row<&O::TotTime>(kPageOther, [] {
        // Off, then 30 to 240 seconds in steps of 30: a stored TotTime of 3 shows index 3, 90
        // seconds.
        return Join(TextItems({kTextOff}), NumberItems(30, 240, 30, GetLangText(kTextSeconds)));
    });
    // A single-item list: any stored value other than 0 lies outside it and shows item 0, so every
    // value shows this one item.
    r[3] = Row<&O::RadioLanguage>(kPageOther, [] { return TextItems({39018}); }, OptRule::Language);
    r[4] = Row<&O::SquelchLevel>(kPageOther, OneToFive);
    r[5] = Row<&O::PowerSave>(kPagePowerSave, OnOff);
    r[6] = Row<&O::VoxLevel>(kPageVox, [] { return Join(TextItems({kTextOff}), NumberItems(1, 3)); });
    // Offset 5: a stored VoxDelay of 12 shows index 7, which VoxDelays labels (7 + 5) tenths,
    // "1.2" with the seconds text; a pick of index 7 stores 12.
    r[7] = Row<&O::VoxDelay>(kPageVox, VoxDelays, OptRule::Index, 5);
    r[8] = Row<&O::MicGain>(kPageOther, OneToFive);
    r[9] = KeyRow<0>();
    r[10] = KeyRow<1>();
    r[11] = KeyRow<2>();
    r[12] = KeyRow<3>();
    r[13] = KeyRow<4>();
    r[14] = KeyRow<5>();
    r[15] = KeyRow<6>();
    r[16] = KeyRow<7>();
    r[17] = KeyRow<8>();
    r[18] = Row<&O::TailEliminationMode>(kPageTail, [] { return Join(TextItems({kTextOff}), TextRun(39008, 4)); });
    r[19] = Row<&O::TailEliminationFreq>(kPageTail, [] { return TextItems({kTextOff, 39012, 39013}); });
    r[20] = Row<&O::GroupCallHangTime>(kPageDigital, HangTimes);
    r[21] = Row<&O::PrivateCallHangTime>(kPageDigital, HangTimes);
    r[22] = Row<&O::PreCarrierTime>(kPageDigital, [] { return NumberItems(0, 1000, 20, GetLangText(kTextMs)); });
    r[23] = Row<&O::WakeHeaderTime>(kPageDigital, [] { return NumberItems(0, 1200, 20, GetLangText(kTextMs)); });
    // The zone row stores item data, so the shown item is the one carrying CurrentZone, not the
    // item at that position.
    r[24] = Row<&O::CurrentZone>(kPageOther, ZonePickItems, OptRule::ItemData);
    r[25] = Row<&O::RecordFunction>(kPageOther, OnOff);
    // ShowOnly: the value is shown, but a pick leaves ManDownAlarm unchanged; the row is also
    // hidden.
    r[26] = Hidden(Row<&O::ManDownAlarm>(kPageOther, OnOff, OptRule::ShowOnly));
    // kOptNoPage matches no tab index, so enabling a page never reaches this row.
    r[27] = Hidden(Row<&O::MonKeyFunction>(kOptNoPage, [] { return TextItems({39023, 39024}); }));
    r[28] = Row<&O::GpsEnable>(kPageGps, OnOff);
    r[29] = Row<&O::TbstFreq>(kPageOther, [] { return TextRun(30089, 4); });
    r[30] = Row<&O::CallAlertMode>(kPagePromptTones, CallAlertModes);
    r[31] = Row<&O::TimeZone>(kPageOther, TimeZones);
    r[32] = Row<&O::TalkToneMode>(kPagePromptTones, [] { return TextItems({kTextOff, 39038, 39039, 39040}); });
    r[33] = Row<&O::DigitalResetToneOn>(kPagePromptTones, OnOff);
    r[34] = Row<&O::VoxDetect>(kPageVox, [] { return TextRun(39033, 3); });
    r[35] = Row<&O::IdleChannelToneOn>(kPagePromptTones, OnOff);
    // Offset 20 over 236 items from 200 to 2550 in steps of 10: a stored 30 shows index 10, "300",
    // so the shown number is ten times the value.
    r[36] = Hidden(Row<&O::TalkToneDelay>(kPagePromptTones, [] { return NumberItems(200, 2550, 10); }, OptRule::Index, 20));
    r[37] = Row<&O::GpsReport>(kPageGps, OnOff);
    // Offset 10 over items starting at 10, so the shown number equals the stored value: 60 shows
    // index 50.
    r[38] = Row<&O::GpsReportPeriod>(kPageGps, [] { return NumberItems(10, 255); }, OptRule::Index, 10);
    // The type picked here decides whether report-ID box 0 is enabled; an all-call report keeps
    // its box disabled.
    r[39] = Governs(Row<&O::GpsReportType>(kPageGps, CallTypes), 0);
    r[40] = Hidden(Row<&O::RemoteStunKill>(kPageDigital, OnOff));
    r[41] = Row<&O::RemoteMonitor>(kPageOther, OnOff);
    r[42] = Row<&O::GpsPositionFetch>(kPageGps, OnOff);
    r[43] = Hidden(Row<&O::ManDownDelay>(kPageOther, [] { return NumberItems(0, 255); }, OptRule::ShowOnly));
    r[44] = Row<&O::AudioEnhance>(kPageOther, OnOff);
    r[45] = Row<&O::MaxVolume>(kPageOther, Volumes);
    r[46] = Row<&O::HeadsetMaxVolume>(kPageOther, Volumes);
    r[47] = Row<&O::GpsMode>(kPageGps, [] { return TextRun(39059, 7); });
    r[48] = Row<&O::SmsConfirm>(kPageDigital, OnOff);
    r[49] = Row<&O::RecordReport>(kPageDigital, OnOff);
    // With offset 0 the index itself is stored, so a stored 0 shows "1" and 255 shows "256".
    r[50] = Row<&O::RecordReportPeriod>(kPageDigital, OneTo256);
    r[51] = Governs(Row<&O::RecordReportType>(kPageDigital, CallTypes), 1);
    r[52] = Row<&O::RecordReportSelect>(kPageDigital, [] { return NumberItems(1, 25); });
    r[53] = Row<&O::StatusReport>(kPageDigital, OnOff);
    r[54] = Row<&O::StatusReportPeriod>(kPageDigital, OneTo256);
    r[55] = Governs(Row<&O::StatusReportType>(kPageDigital, CallTypes), 2);
    r[56] = Row<&O::StatusReportSelect>(kPageDigital, [] { return NumberItems(1, 32); });
    r[57] = Row<&O::RecordReportChannel>(kPageDigital, ReportChannels, OptRule::ItemData);
    // Rows 58 and 60 take row 57's channel list, so all three report channel lists hold the same
    // items and data.
    r[58] = CopyOf(Row<&O::StatusReportChannel>(kPageDigital, ReportChannels, OptRule::ItemData), 57);
    r[59] = Row<&O::ExtRecordTone>(kPageOther, OnOff);
    r[60] = CopyOf(Row<&O::GpsReportChannel>(kPageGps, ReportChannels, OptRule::ItemData), 57);
    r[61] = Row<&O::SceneMode>(kPageOther, [] { return TextRun(39067, 3); });
    r[62] = Row<&O::SmsFormat>(kPageDigital, [] { return TextRun(39070, 2); });
    r[63] = Hidden(Row<&O::PowerOnAnnounce>(kOptNoPage, OnOff));
    r[64] = Row<&O::ChannelAnnounce>(kPageAnnouncements, OnOff);
    r[65] = Row<&O::EncryptionScheme>(kPageOther, [] { return TextRun(39072, 2); });
    r[66] = Row<&O::OtherSwitch>(kPageOther, OnOff);
    r[67] = Row<&O::OtherChoice>(kPageOther, [] { return TextRun(39074, 3); });
    r[68] = Row<&O::BtEnable>(kPageBluetooth, OnOff);
    r[69] = Row<&O::BtLocalMic>(kPageBluetooth, OnOff);
    r[70] = Row<&O::BtLocalSpeaker>(kPageBluetooth, OnOff);
    r[71] = Row<&O::BtMicGain>(kPageBluetooth, OneToFive);
    r[72] = Row<&O::BtSpeakerGain>(kPageBluetooth, OneToFive);
    r[73] = Row<&O::BtHoldTime>(kPageBluetooth, BtHoldTimes);
    r[74] = Row<&O::BtLinkDelay>(kPageBluetooth, BtLinkDelays);
    r[75] = Row<&O::BtPttSleepTime>(kPageBluetooth, [] {
        return Join(TextItems({kTextUnlimited}), NumberItems(1, 3, 1, QStringLiteral("min")));
    });
    r[76] = Row<&O::BtPttHold>(kPageBluetooth, OnOff);
    // The roaming zone is a position among the roaming zones in use.
    r[77] = Row<&O::RoamZone>(kPageRoaming, [] { return RoamZonePickItems(QString()); });
    r[78] = Row<&O::RoamTimerOn>(kPageRoaming, OnOff);
    r[79] = Row<&O::RepeaterCheck>(kPageRoaming, OnOff);
    r[80] = Row<&O::RepeaterOutRangeCount>(kPageRoaming, [] { return NumberItems(1, 10); });
    r[81] = Row<&O::RepeaterCheckTime>(kPageRoaming, [] { return NumberItems(5, 50, 5); });
    r[82] = Row<&O::RepeaterConfirmCount>(kPageRoaming, [] { return NumberItems(1, 3); });
    r[83] = Row<&O::RoamFixedTime>(kPageRoaming, [] { return TextRun(39078, 2); });
    r[84] = Row<&O::RoamTimer>(kPageRoaming, OneTo256);
    r[85] = Row<&O::RoamWaitTime>(kPageRoaming, [] { return NumberItems(1, 30, 1, QStringLiteral("s")); });
    r[86] = Row<&O::OutRepNote>(kPageRoaming, [] { return TextRun(39080, 3); });
    // The voice announcement switches, in record order.
    r[87] = Row<&O::AnnBtPairing>(kPageBluetooth, OnOff);
    r[88] = Row<&O::AnnBtPttPairing>(kPageBluetooth, OnOff);
    r[89] = Row<&O::AnnBtConnect>(kPageBluetooth, OnOff);
    r[90] = Row<&O::AnnBtPttConnect>(kPageBluetooth, OnOff);
    r[91] = Row<&O::AnnRoamKeyStart>(kPageAnnouncements, OnOff);
    r[92] = Row<&O::AnnRoamTimerStart>(kPageAnnouncements, OnOff);
    r[93] = Row<&O::AnnRoamFail>(kPageAnnouncements, OnOff);
    r[94] = Row<&O::AnnRoamSuccess>(kPageAnnouncements, OnOff);
    r[95] = Row<&O::AnnBtSwitch>(kPageBluetooth, OnOff);
    r[96] = Row<&O::AnnLoneWorker>(kPageAnnouncements, OnOff);
    r[97] = Row<&O::AnnPowerSwitch>(kPageAnnouncements, OnOff);
    r[98] = Row<&O::AnnOffNetwork>(kPageAnnouncements, OnOff);
    r[99] = Row<&O::AnnReverse>(kPageAnnouncements, OnOff);
    r[100] = Row<&O::AnnVox>(kPageAnnouncements, OnOff);
    r[101] = Row<&O::AnnZoneSwitch>(kPageAnnouncements, OnOff);
    r[102] = Row<&O::AnnMicSwitch>(kPageAnnouncements, OnOff);
    r[103] = Row<&O::AnnRepeaterCheck>(kPageAnnouncements, OnOff);
    r[104] = Row<&O::AnnRecordSwitch>(kPageAnnouncements, OnOff);
    r[105] = Row<&O::AnnSceneMode>(kPageAnnouncements, OnOff);
    r[106] = Row<&O::AnnMicQuality>(kPageAnnouncements, OnOff);
    r[107] = Row<&O::AnnGpsReport>(kPageAnnouncements, OnOff);
    r[108] = Row<&O::AnnSmsReport>(kPageAnnouncements, OnOff);
    r[109] = Row<&O::AnnRecordReport>(kPageAnnouncements, OnOff);
    return r;
}

}  // namespace

const std::array<OptRow, kOptComboCount>& OptRows() {
    // Built on the first call under C++'s one-time initialisation of function statics; every later
    // call returns the same table.
    static const std::array<OptRow, kOptComboCount> rows = BuildRows();
    return rows;
}

// Two ranges: i = 30 gives 30079, and i = 31 gives 39204.
long KeyFunctionTextId(int i) { return i <= 30 ? 30049 + i : 39173 + i; }

PickItems KeyFunctionList() {
    // Index 0 is the off text and index i is function i for 1 to 35, so this list is indexed by
    // function number.
    PickItems items{{GetLangText(kTextOff), 0}};
    for (int i = 1; i < kKeyFunctionCount; ++i) items.push_back({GetLangText(KeyFunctionTextId(i)), 0});
    return items;
}

std::span<const int> KeyComboFunctions() {
    // The length 32 equals kKeyFunctionCount minus the four skipped functions, so n ends at
    // exactly 32; changing either needs the other changed.
    static const std::array<int, 32> functions = [] {
        std::array<int, 32> f{};
        int n = 0;
        // From function 28 on, the item index lags the function number: item 28 is function 29,
        // and item 31 is function 35.
        for (int i = 0; i < kKeyFunctionCount; ++i)
            if (i != 28 && i != 31 && i != 32 && i != 33) f[n++] = i;
        return f;
    }();
    return functions;
}
