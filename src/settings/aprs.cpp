/*
 * Edits the APRS settings directly in Data.APRSData: Load fills and shows the lists and text
 * boxes, and Ok writes the lists and each changed text box back into the same record. The beacon
 * position appears on the first tab as degree lists plus minute boxes and on the second as
 * decimal-degree boxes; a tab change and Ok convert between them. Leaving a box runs its rule,
 * which rewrites the text into its normal form, and picks run Combo1Click, which keeps the
 * hemisphere lists in step and ties the upload number to the call type. FormLoading keeps
 * Combo1Click idle during Load.
 */
#include "settings/aprs.h"

#include <cmath>

#include "common/featureflags.h"
#include "common/formatters.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/freqrules.h"
#include "data/lookups.h"
#include "data/picklists.h"

namespace {

// Feature bytes: 5 GPS (without it the beacon position is always fixed).
constexpr int kFlagGps = 5;
// The text of the report channels' "no channel" item.
constexpr long kTextNoChannel = 29998;

// Minutes show with two decimals, degrees with five; ConvertAPRSPosition relies on the two-decimal
// form when it tests for "60.00".
const QString kMinutesPattern = QStringLiteral("#00.00");
const QString kDegreesPattern = QStringLiteral("#0.00000");

bool HasGps() { return InitExtFlags[kFlagGps] != 0; }

double Whole(double v) { return std::trunc(v); }

// The fields that Combo1(i) shows and stores by list index (the fixed
// beacon, Combo1(8), has a rule of its own; the second tab's hemisphere
// combos show the first tab's fields and store nothing).
constexpr std::array<std::pair<int, int16_t APRSSet::*>, 14> kIndexFields{{
    {0, &APRSSet::WorkMode},      {1, &APRSSet::SendDelay},     {2, &APRSSet::ToneType},
    {3, &APRSSet::CtcssIndex},    {4, &APRSSet::DcsIndex},      {5, &APRSSet::SendInterval},
    {6, &APRSSet::TimedSend},     {7, &APRSSet::BeaconSideTone}, {9, &APRSSet::LatDeg},
    {10, &APRSSet::LatHemisphere}, {11, &APRSSet::LonDeg},      {12, &APRSSet::LonHemisphere},
    {13, &APRSSet::DestSSID},     {14, &APRSSet::OwnSSID},
}};
constexpr std::array<std::pair<int, uint8_t APRSSet::*>, 3> kByteFields{{
    {15, &APRSSet::TxPower}, {16, &APRSSet::BeaconPreCarrier}, {19, &APRSSet::DigitalCallType},
}};

}  // namespace

BoxFilter APRSSettings::TextFilter(int i) {
    static constexpr std::array<int, kTextCount> kMaxLength{9, 6, 6, 20, 1, 1, 60, 5, 5, 12, 11, 8};
    const int max = i >= 0 && i < kTextCount ? kMaxLength[static_cast<size_t>(i)] : 0;
    BoxFilter f;
    // Boxes 0 and 7..10 take decimals, box 11 digits only, every other box only a length limit; a
    // box number out of range gets length 0.
    if (i == 0 || (i >= 7 && i <= 10))
        f = DecimalFilter(max);
    else if (i == 11)
        f = DigitsFilter(max);
    else
        f.maxLength = max;
    f.clipboardKeys = true;
    return f;
}

void APRSSettings::Load() {
    // Combo1Click returns at once while FormLoading is set, so showing values cannot trigger click
    // rules.
    FormLoading = true;
    currentTab = 0;
    textEnabled.fill(true);
    FillAPRSLists();
    ShowAPRSForm();
    // This snapshot of the shown texts lets SaveAPRSForm skip boxes the user left untouched.
    shownText_ = Text1;
    freqChecked_ = false;
    checkedFreq_.clear();
    // Without GPS the fixed-beacon list shows position 1 and is locked.
    if (!HasGps()) Combo1[8].enabled = false;
    FormLoading = false;
}

void APRSSettings::FillAPRSLists() {
    for (ComboState& c : Combo1) c = ComboState();
    Combo1[0].items = TextItems({29980, 29981, 29982});
    Combo1[0].visible = false;
    // Position i shows 20 i, from 0 to 5100.
    Combo1[1].items = NumberItems(0, 255 * 20, 20);
    Combo1[2].items = TextItems({29980, 29983, 29984});
    for (int i = 0; i + 1 < CtcssToneCount(); ++i) Combo1[3].items.push_back({CtcssToneList()[i], i});
    // Each DCS code is "D" plus three octal digits of its position, e.g. position 83 shows "D123".
    for (int i = 0; i < 512; ++i) Combo1[4].items.push_back({QStringLiteral("D") + OctText(i, 3), i});
    Combo1[5].items = NumberItems(0, 255);
    Combo1[6].items = NumberItems(0, 255);
    Combo1[6].items[0].Text = GetLangText(29980);
    Combo1[7].items = TextItems({29980, 29985});
    Combo1[8].items = TextItems({29986, 29987});
    Combo1[9].items = NumberItems(0, 90);
    // Each tab's hemisphere list has the same items as its twin, so a position means the same on
    // both tabs.
    Combo1[10].items = Combo1[17].items = TextItems({29988, 29989});
    Combo1[11].items = NumberItems(0, 180);
    Combo1[12].items = Combo1[18].items = TextItems({29990, 29991});
    Combo1[13].items = Combo1[14].items = NumberItems(0, 15);
    Combo1[15].items = TextItems({20057, 20058, 20059, 20060});
    Combo1[16].items = NumberItems(0, 2550, 10, GetLangText(39022));
    Combo1[19].items = TextItems({29992, 29993, 29994});

    // The channel items are built once and copied into each report list.
    const PickItems channels = ChannelComboItems(1, GetLangText(kTextNoChannel));
    const PickItems slotItems = TextItems({29995, 29996, 29997});
    for (int i = 0; i < kReportCount; ++i) {
        Combo2[static_cast<size_t>(i)] = ComboState();
        Combo2[static_cast<size_t>(i)].items = channels;
        Combo3[static_cast<size_t>(i)] = ComboState();
        Combo3[static_cast<size_t>(i)].items = slotItems;
    }
}

void APRSSettings::ShowAPRSForm() {
    const APRSSet& a = Data.APRSData;
    for (auto [i, field] : kIndexFields) Combo1[static_cast<size_t>(i)].ChoosePosition(a.*field);
    for (auto [i, field] : kByteFields) Combo1[static_cast<size_t>(i)].ChoosePosition(a.*field);
    Combo1[8].ChoosePosition(HasGps() ? a.FixedBeacon : 1);
    Combo1[17].ChoosePosition(a.LatHemisphere);
    Combo1[18].ChoosePosition(a.LonHemisphere);

    CurFreq = a.BeaconFreq;
    // Minutes are whole plus hundredths: LatMin 12 and LatMinFrac 34 give 12.34, and with LatDeg
    // 45 CurLat becomes 45 + 12.34 / 60, shown as "45.20567".
    const double latMin = a.LatMin + a.LatMinFrac * 0.01;
    const double lonMin = a.LonMin + a.LonMinFrac * 0.01;
    CurLat = a.LatDeg + latMin / 60;
    CurLon = a.LonDeg + lonMin / 60;
    Text1[0] = FormatFreq(a.BeaconFreq);
    Text1[1] = RTrimNul(a.DestCall);
    Text1[2] = RTrimNul(a.OwnCall);
    Text1[3] = RTrimNul(a.DigiPath);
    Text1[4] = a.SymbolTable.raw();
    Text1[5] = a.SymbolCode.raw();
    Text1[6] = RTrimNul(a.BeaconText);
    Text1[7] = FormatPattern(latMin, kMinutesPattern);
    Text1[8] = FormatPattern(lonMin, kMinutesPattern);
    Text1[9] = FormatPattern(CurLat, kDegreesPattern);
    Text1[10] = FormatPattern(CurLon, kDegreesPattern);
    // The second tab is enabled whenever the fixed-beacon list is off position 0.
    tabEnabled = Combo1[8].index != 0;

    const QString none = GetLangText(kTextNoChannel);
    for (int i = 0; i < kReportCount; ++i) {
        const int ch = a.ReportChannels[static_cast<size_t>(i)];
        // A stored channel ch shows the name of channel index ch - 1 and keeps ch as the item's
        // data, which SaveAPRSForm stores back.
        Combo2[static_cast<size_t>(i)].ChooseTextAndData(GetChannelName(ch - 1, none), ch);
        Combo3[static_cast<size_t>(i)].ChoosePosition(a.ReportSlots[static_cast<size_t>(i)]);
    }
    Text1[11] = LongToStr(a.UploadNumber);
}

// ---------------------------------------------------------------------------
// Click rules
// ---------------------------------------------------------------------------

void APRSSettings::PickCombo1(int i, int index) {
    ComboState* c = ComboAt(Combo1, i);
    if (c && c->Pick(index)) Combo1Click(i);
}

void APRSSettings::PickCombo2(int i, int index) {
    if (ComboState* c = ComboAt(Combo2, i)) c->Pick(index);
}

void APRSSettings::PickCombo3(int i, int index) {
    if (ComboState* c = ComboAt(Combo3, i)) c->Pick(index);
}

void APRSSettings::Combo1Click(int i) {
    if (FormLoading) return;
    // The hemisphere combos of the two tabs stay in step.
    auto follow = [this](int from, int to, int tab) {
        if (currentTab != tab) return;
        Combo1[static_cast<size_t>(to)].index = Combo1[static_cast<size_t>(from)].index;
        Combo1Click(to);
    };
    switch (i) {
    case 8: tabEnabled = Combo1[8].index != 0; break;
    case 10: follow(10, 17, 0); break;
    case 12: follow(12, 18, 0); break;
    case 17: follow(17, 10, 1); break;
    case 18: follow(18, 12, 1); break;
    case 19:
        // Position 2 of the call type fills the upload box with kAllCallUpload and locks it; any
        // other position unlocks it and clears the box only if it still holds that value.
        if (Combo1[19].index == 2) {
            Text1[11] = QString::number(kAllCallUpload);
            textEnabled[11] = false;
        } else {
            if (Text1[11] == QString::number(kAllCallUpload)) Text1[11].clear();
            textEnabled[11] = true;
        }
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Boxes
// ---------------------------------------------------------------------------

void APRSSettings::SetText(int i, const QString& text) {
    if (i >= 0 && i < kTextCount) Text1[static_cast<size_t>(i)] = text;
}

void APRSSettings::LeaveText(int i) {
    switch (i) {
    case 0:
        // After formatting, CurFreq follows the box, and freqChecked_ with checkedFreq_ records
        // which text was checked.
        Text1[0] = FormatFreqText(Text1[0], CurFreq, true);
        CurFreq = ToDouble(Text1[0]);
        freqChecked_ = true;
        checkedFreq_ = Text1[0];
        break;
    case 7:
    case 8: MinutesRule(i); break;
    case 9: DegreesRule(9, 90); break;
    case 10: DegreesRule(10, 180); break;
    case 11: UploadRule(); break;
    default: break;
    }
}

void APRSSettings::MinutesRule(int i) {
    bool ok = false;
    double v = ToDouble(Text1[static_cast<size_t>(i)], &ok);
    if (!ok) v = 0;
    // Non-numeric text becomes 0 and anything from 60 up becomes 59.99, e.g. "75" shows "59.99".
    if (v >= 60) v = 59.99;
    Text1[static_cast<size_t>(i)] = FormatPattern(v, kMinutesPattern);
}

void APRSSettings::DegreesRule(int i, double limit) {
    bool ok = false;
    double v = ToDouble(Text1[static_cast<size_t>(i)], &ok);
    if (!ok) v = 0;
    // A value above the limit is cut to it, e.g. "95" with limit 90 shows "90.00000".
    if (v > limit) v = limit;
    Text1[static_cast<size_t>(i)] = FormatPattern(v, kDegreesPattern);
}

void APRSSettings::UploadRule() {
    QString& t = Text1[11];
    t = FormatNumText(t, 0);
    // Non-numeric text is left as FormatNumText made it.
    if (!IsNumeric(t)) return;
    // Any other number is capped at kUploadMax and moves the call type from position 2 to 1; the
    // all-call value itself selects position 2, whose click rule locks the box.
    if (t != QString::number(kAllCallUpload)) {
        long v = ValOrDefault(t, 0);
        if (v > kUploadMax) v = kUploadMax;
        t = QString::number(v);
        if (Combo1[19].index == 2) PickCombo1(19, 1);
    } else {
        PickCombo1(19, 2);
    }
}

void APRSSettings::SelectTab(int tab) {
    if (tab < 0 || tab > 1 || tab == currentTab) return;
    const int previous = currentTab;
    currentTab = tab;
    // The position is converted out of the tab being left, so the new tab shows what the old one
    // held.
    ConvertAPRSPosition(previous);
}

void APRSSettings::ConvertAPRSPosition(int direction) {
    if (direction == 0) {
        MinutesRule(7);
        MinutesRule(8);
        CurLat = ToDouble(Text1[7]) / 60 + Combo1[9].indexOrZero();
        CurLon = ToDouble(Text1[8]) / 60 + Combo1[11].indexOrZero();
        Text1[9] = FormatPattern(CurLat, kDegreesPattern);
        Text1[10] = FormatPattern(CurLon, kDegreesPattern);
        return;
    }
    DegreesRule(9, 90);
    DegreesRule(10, 180);
    CurLat = ToDouble(Text1[9]);
    CurLon = ToDouble(Text1[10]);
    auto split = [this](double& v, int degreesCombo, int minutesBox) {
        double whole = Whole(v);
        // Rounding can carry the minutes to 60: 45.99999 gives 59.9994 minutes, shown "60.00", so
        // the degrees become 46 and the minutes "00.00".
        if (FormatPattern((v - whole) * 60, kMinutesPattern) == QLatin1String("60.00")) {
            v = whole + 1;
            whole = v;
        }
        Combo1[static_cast<size_t>(degreesCombo)].ChoosePosition(static_cast<long>(whole));
        Text1[static_cast<size_t>(minutesBox)] = FormatPattern((v - whole) * 60, kMinutesPattern);
    };
    split(CurLat, 9, 7);
    split(CurLon, 11, 8);
}

// ---------------------------------------------------------------------------
// OK
// ---------------------------------------------------------------------------

void APRSSettings::Ok() {
    // On the second tab the decimal boxes are converted back first, so the degree lists and minute
    // boxes stored below follow them.
    if (FreqCheckPending()) LeaveText(0);
    MinutesRule(7);
    MinutesRule(8);
    if (currentTab == 1) ConvertAPRSPosition(1);
    SaveAPRSForm();
}

void APRSSettings::SaveAPRSForm() {
    APRSSet& a = Data.APRSData;
    auto idx = [this](int i) { return Combo1[static_cast<size_t>(i)].indexOrZero(); };
    for (auto [i, field] : kIndexFields) a.*field = static_cast<int16_t>(idx(i));
    for (auto [i, field] : kByteFields) a.*field = static_cast<uint8_t>(idx(i));
    // Without GPS the fixed beacon always stores 1.
    a.FixedBeacon = static_cast<int16_t>(HasGps() ? idx(8) : 1);
    a.BeaconFreq = ToDouble(Text1[0]);
    // A box shows its field cut at the first NUL and without trailing
    // blanks; stored again unchanged, NUL padding would turn into blanks.
    auto text = [this](int box, auto& field) {
        if (Text1[static_cast<size_t>(box)] != shownText_[static_cast<size_t>(box)])
            field = RTrimNul(Text1[static_cast<size_t>(box)]);
    };
    text(1, a.DestCall);
    text(2, a.OwnCall);
    text(3, a.DigiPath);
    text(4, a.SymbolTable);
    text(5, a.SymbolCode);
    text(6, a.BeaconText);
    auto minutes = [this](int box, int16_t& whole, int16_t& frac) {
        const double m = ToDouble(Text1[static_cast<size_t>(box)]);
        whole = static_cast<int16_t>(Whole(m));
        // Half-even rounding absorbs binary error, e.g. 12.34 gives 12 and a fraction near 34 that
        // rounds to 34.
        frac = static_cast<int16_t>(RoundHalfEven((m - whole) * 100));
    };
    minutes(7, a.LatMin, a.LatMinFrac);
    minutes(8, a.LonMin, a.LonMinFrac);
    for (int i = 0; i < kReportCount; ++i) {
        // Each report channel stores its item's data, the value shown at load, and 0 when nothing
        // is chosen.
        a.ReportChannels[static_cast<size_t>(i)] = static_cast<int16_t>(Combo2[static_cast<size_t>(i)].data(0));
        a.ReportSlots[static_cast<size_t>(i)] = static_cast<uint8_t>(Combo3[static_cast<size_t>(i)].indexOrZero());
    }
    // An empty upload number stores 0.
    a.UploadNumber = static_cast<int32_t>(ValOrDefault(Text1[11], 0));
}
