/*
 * Keeps the model identifier, band code and band text as globals and turns the band text into two
 * band slots of receive and transmit limits. SetBandCode looks a code up in kBands, stores code
 * and text, and calls ParseBandText, which splits the global text into family sections and hands
 * each to ParseBandRange; a failed parse puts back the text, the code and all slot arrays.
 * ModelChoice holds the model dialog's selection: Load fills it from the globals, SelectModel
 * rebuilds the band list, and Accept commits chosenCode through SetBandCode before starting new
 * data.
 */
#include "data/band.h"

#include "common/textnum.h"

#include "common/langtext.h"
#include "data/defaults.h"
#include "platform/ui.h"

#include <tuple>

QString RadioModel = kDefaultRadioModel;
int BandCode = 0;
QString BandText = kDefaultBandText;

// These start values equal what parsing kDefaultBandText stores, so the slots agree with BandText
// before any parse has run.
std::array<double, 2> BandRxLow = {400.0, 400.0};
std::array<double, 2> BandRxHigh = {480.0, 480.0};
std::array<double, 2> BandTxLow = {400.0, 400.0};
std::array<double, 2> BandTxHigh = {480.0, 480.0};
std::array<QString, 2> BandRxText = {QStringLiteral("400 - 480 MHz"), QStringLiteral("400 - 480 MHz")};
std::array<QString, 2> BandTxText = {QStringLiteral("400 - 480 MHz"), QStringLiteral("400 - 480 MHz")};

namespace {

struct BandEntry {
    int code;
    const char* text;
};

// Searched linearly by GetBandText. Codes follow family x 32 + index: 34 is family 34 / 32 = 1
// (VHF) and band index 34 & 31 = 2. BandCountOfFamily's counts (12, 5, 1, 5) must match the rows
// of each family here.
constexpr BandEntry kBands[] = {
    {0, "UHF{400 - 480 MHz}"},
    {1, "UHF{430 - 440 MHz}"},
    {2, "UHF{440 - 480 MHz}"},
    {3, "UHF{446 - 447 MHz}"},
    {4, "UHF{400 - 520 MHz}"},
    {5, "UHF{450 - 520 MHz}"},
    {6, "UHF{400 - 470 MHz}"},
    {7, "UHF{420 - 450 MHz}"},
    {8, "UHF{403 - 470 MHz}"},
    {9, "UHF{466 - 467 MHz}"},
    {10, "UHF{400 - 440 MHz}"},
    {11, "UHF{450 - 470 MHz}"},
    {32, "VHF{136 - 174 MHz}"},
    {33, "VHF{144 - 146 MHz}"},
    {34, "VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
    {35, "VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}"},
    {36, "VHF{144 - 148 MHz}"},
    {64, "LHF{66 - 88 MHz}"},
    {96, "MHF{220 - 280 MHz}"},
    {97, "MHF{220 - 260 MHz}"},
    {98, "MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}"},
    {99, "MHF{245 - 246.9875 MHz}"},
    {100, "MHF{244 - 247 MHz}"},
};

// A fixed-width text: trailing spaces off, then cut before the first NUL.
QString TrimModel(const QString& s) { return RTrimNul(s); }

bool ParseMHz(const QString& text, double* out) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);  // toDouble always reads "." as the separator
    if (!ok) return false;
    *out = v;
    return true;
}

// "400 - 480 MHz": low before the first "-", high between it and the next "MHz".
bool ParseLimits(const QString& text, double* low, double* high) {
    // Example: "400 - 480 MHz" gives dash 4 and MHz at 10, so low reads "400 " and high " 480 ",
    // both trimmed in ParseMHz. "MHz" is searched only after the dash, which lets "245 - 246.9875
    // MHz" parse too.
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) return false;
    const int mhz = text.indexOf(QLatin1String("MHz"), dash + 1);
    if (mhz < 0) return false;
    return ParseMHz(text.left(dash), low) && ParseMHz(text.mid(dash + 1, mhz - dash - 1), high);
}

// Text after `open` up to the next ")"; false when either is missing.
bool Bracketed(const QString& text, const QString& open, QString* out) {
    // Example: "Rx(136 - 174 MHz) Tx(144 - 148 MHz)" with open "Rx(" gives "136 - 174 MHz".
    const int p = text.indexOf(open);
    if (p < 0) return false;
    const int start = p + open.size();
    const int close = text.indexOf(QLatin1Char(')'), start);
    if (close < 0) return false;
    *out = text.mid(start, close - start);
    return true;
}

// The section text of a family tag: after the tag up to the first "}".
// Returns 0 when the tag is absent, -1 when its section is not closed.
int SectionOf(const QString& bandText, const QString& tag, QString* out) {
    // Only the first occurrence of the tag is used; the section text excludes the tag and the
    // closing brace.
    const int p = bandText.indexOf(tag);
    if (p < 0) return 0;
    const int start = p + tag.size();
    const int close = bandText.indexOf(QLatin1Char('}'), start);
    if (close < 0) return -1;
    *out = bandText.mid(start, close - start);
    return 1;
}

}  // namespace

QString GetBandText(int code) {
    for (const BandEntry& b : kBands) {
        if (b.code == code) return QString::fromLatin1(b.text);
    }
    return QString();
}

bool IsValidBandCode(int code) { return !GetBandText(code).isEmpty(); }

QString GetBandTextLines(int code) {
    if (code == 34) return QStringLiteral("VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    if (code == 35) return QStringLiteral("VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
    return GetBandText(code);
}

int BandCountOfFamily(int family) {
    switch (family) {
        case FamilyUhf: return 12;
        case FamilyVhf: return 5;
        case FamilyLhf: return 1;
        case FamilyMhf: return 5;
        default: return 0;
    }
}

bool ParseBandRange(const QString& text, int slot) {
    // Checked before any parsing so an out-of-range slot never indexes the arrays.
    if (slot < 0 || slot > 1) return false;
    QString rx = text;
    QString tx = text;
    // Without an "Rx(" part the whole text is both the receive and transmit range; with one, a
    // "Tx(" part is required as well.
    if (text.contains(QLatin1String("Rx("))) {
        if (!Bracketed(text, QStringLiteral("Rx("), &rx) || !Bracketed(text, QStringLiteral("Tx("), &tx)) return false;
    }
    double rxLow = 0, rxHigh = 0, txLow = 0, txHigh = 0;
    // Both ranges are parsed before anything is stored, so a failure here leaves every array of
    // the slot unchanged.
    if (!ParseLimits(rx, &rxLow, &rxHigh) || !ParseLimits(tx, &txLow, &txHigh)) return false;
    BandRxText[slot] = rx;
    BandTxText[slot] = tx;
    BandRxLow[slot] = rxLow;
    BandRxHigh[slot] = rxHigh;
    BandTxLow[slot] = txLow;
    BandTxHigh[slot] = txHigh;
    return true;
}

bool ParseBandText() {
    // Collect the sections first so that a bad text leaves the slots untouched.
    QString uhf;
    const int hasUhf = SectionOf(BandText, QStringLiteral("UHF{"), &uhf);
    if (hasUhf < 0) return false;
    QString other;
    bool hasOther = false;
    // An unclosed section of any family fails the whole parse, even when an earlier family parsed
    // fine.
    for (const char* tag : {"VHF{", "LHF{", "MHF{"}) {
        QString s;
        const int r = SectionOf(BandText, QString::fromLatin1(tag), &s);
        if (r < 0) return false;
        if (r > 0) {
            other = s;  // a later family overwrites slot 1
            hasOther = true;
        }
    }
    if (hasUhf == 0 && !hasOther) return false;

    // With only one kind of section both slots get it: a UHF-only text fills slot 1 from the UHF
    // section, and a text without UHF fills slot 0 from the other section.
    const QString slot0 = hasUhf ? uhf : other;
    const QString slot1 = hasOther ? other : uhf;
    // Slot 0 is stored before slot 1 is parsed, so all six arrays are copied first and put back
    // when slot 1 fails.
    const auto saved = std::make_tuple(BandRxLow, BandRxHigh, BandTxLow, BandTxHigh, BandRxText, BandTxText);
    if (!ParseBandRange(slot0, 0) || !ParseBandRange(slot1, 1)) {
        std::tie(BandRxLow, BandRxHigh, BandTxLow, BandTxHigh, BandRxText, BandTxText) = saved;
        return false;
    }
    return true;
}

bool SetBandCode(int code) {
    const QString text = GetBandText(code);
    if (text.isEmpty()) return false;
    // ParseBandText reads the global BandText, so the new text must be stored before the call and
    // the old code and text restored when it fails.
    const int oldCode = BandCode;
    const QString oldText = BandText;
    BandCode = code;
    BandText = text;
    if (!ParseBandText()) {
        BandCode = oldCode;
        BandText = oldText;
        return false;
    }
    return true;
}

QString GetModelName(const QString& model, int code) {
    // The trim lets an identifier padded with spaces or cut by a NUL, such as "R204KV  ", compare
    // equal to the default.
    const QString m = TrimModel(model);
    if (m != kDefaultRadioModel) return m;
    // The family is code / 32: code 97 gives 3, MHF; codes from 128 up give "".
    switch (code / 32) {
        case FamilyUhf: return QStringLiteral("TQ-58UHF");
        case FamilyVhf: return QStringLiteral("TQ-58VHF");
        case FamilyLhf: return QStringLiteral("TQ-58LHF");
        case FamilyMhf: return QStringLiteral("TQ-58MHF");
        default: return QString();
    }
}

void InitModelAndBand() {
    RadioModel = kDefaultRadioModel;
    BandCode = 0;
    BandText = kDefaultBandText;
    ParseBandText();
}

std::function<void()> NewDataHandler;

void StartNewData() {
    // A set handler replaces the built-in path entirely; InitAllData and the redraw then do not
    // run.
    if (NewDataHandler) {
        NewDataHandler();
        return;
    }
    InitAllData();
    platform::Views().ShowListByData();
}

// ---- model dialog ----

QStringList ModelChoice::ModelEntries() {
    QStringList l;
    // The first code of each family with the default identifier gives that family's product name,
    // so entry i of the list is family i.
    for (int c : {0, 32, 64, 96}) l << GetModelName(kDefaultRadioModel, c);
    return l;
}

QStringList ModelChoice::BandEntries(int family) {
    QStringList l;
    const int n = BandCountOfFamily(family);
    for (int i = 1; i <= n; ++i) l << QStringLiteral("Band %1").arg(i);
    return l;
}

void ModelChoice::Load() {
    loading_ = true;
    lastModelIndex_ = -1;
    bandIndex_ = -1;
    // Entry 0 is used when the current name is none of the four, for example another identifier.
    // loading_ keeps SelectModel from reapplying keptBandCode_ here.
    const int idx = ModelEntries().indexOf(GetModelName(RadioModel, BandCode));
    SelectModel(idx < 0 ? 0 : idx);
    // The low five bits are the band index: code 34 & 31 = 2, the third band.
    const int band = BandCode & 31;
    SelectBand(band < bandEntries_.size() ? band : 0);
    keptBandCode_ = BandCode;
    loading_ = false;
}

void ModelChoice::SelectModel(int modelIndex) {
    if (modelIndex < 0 || modelIndex > 3) return;
    // Picking the model already chosen keeps the band list and band selection as they are.
    if (modelIndex == lastModelIndex_) return;
    const int b = bandIndex_;
    modelIndex_ = modelIndex;
    bandEntries_ = BandEntries(modelIndex);
    bandIndex_ = -1;
    // Outside Load the band index kept in keptBandCode_ is selected again when the new family has
    // that many bands, otherwise band 0.
    if (!loading_) {
        const int kept = keptBandCode_ & 31;
        SelectBand(kept < bandEntries_.size() ? kept : 0);
        keptBandCode_ = lastModelIndex_ * 32 + b;
    }
    lastModelIndex_ = modelIndex;
}

void ModelChoice::SelectBand(int bandIndex) {
    // An out-of-range pick is ignored and the previous band stays selected.
    if (bandIndex < 0 || bandIndex >= bandEntries_.size()) return;
    bandIndex_ = bandIndex;
}

bool ModelChoice::Accept() {
    const platform::MsgAnswer a = platform::MsgBox(GetLangText(99117), platform::MsgButtons::OkCancel,
                                                   platform::MsgIcon::Exclamation, GetLangText(99118));
    if (a != platform::MsgAnswer::Ok) return false;
    // bandIndex_ is -1 when no band is selected; a failed SetBandCode leaves code, text and slots
    // unchanged and makes no new data.
    if (bandIndex_ < 0 || !SetBandCode(chosenCode())) return false;
    StartNewData();
    return true;
}
