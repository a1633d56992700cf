#pragma once
// Model and band: the one model identifier the program serves, the band code
// of the current variant, its band text and the two band slots (receive and
// transmit limits) that every frequency entry is checked against.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The model identifier of the radio family ("R204KV").
extern QString RadioModel;
// family x 32 + band index (UHF 0-11, VHF 32-36, LHF 64, MHF 96-100).
extern int BandCode;
// "UHF{400 - 480 MHz}" style; the source of the band slots.
extern QString BandText;

// Slot 0 holds the UHF section, slot 1 the VHF, LHF or MHF section; a band
// text with one kind of section gives both slots the same ranges. Limits in MHz.
extern std::array<double, 2> BandRxLow;
extern std::array<double, 2> BandRxHigh;
extern std::array<double, 2> BandTxLow;
extern std::array<double, 2> BandTxHigh;
extern std::array<QString, 2> BandRxText;
extern std::array<QString, 2> BandTxText;

inline const QString kDefaultRadioModel = QStringLiteral("R204KV");
inline const QString kDefaultBandText = QStringLiteral("UHF{400 - 480 MHz}");
// Shown by callers when a band text cannot be parsed.
inline const QString kBandErrorText = QStringLiteral("Band Error!");

// Families of the band code (code / 32).
enum BandFamily { FamilyUhf = 0, FamilyVhf = 1, FamilyLhf = 2, FamilyMhf = 3 };

// The band text of a code, "" for a code outside the table.
QString GetBandText(int code);
// True when the code is in the band table.
bool IsValidBandCode(int code);
// The band text for display: codes 34 and 35 give their receive and transmit
// ranges on two lines joined by CR LF; every other code as GetBandText.
QString GetBandTextLines(int code);
// Number of band variants of a family (12 UHF, 5 VHF, 1 LHF, 5 MHF; 0 else).
int BandCountOfFamily(int family);

// Parses one section's range ("400 - 480 MHz" or "Rx(136 - 174 MHz) Tx(144 -
// 148 MHz)") into slot 0 or 1. Returns false, and leaves the slot unchanged,
// when the range is malformed or the slot is not 0 or 1.
bool ParseBandRange(const QString& text, int slot);

// Parses BandText into both band slots. Returns false when the text has no
// band section or a section cannot be parsed; the slots are then left as they
// were and the caller reports the error (kBandErrorText).
bool ParseBandText();

// Sets BandCode and BandText together from a band code and parses the text.
// A code outside the table changes nothing and returns false.
bool SetBandCode(int code);

// The product name of a model identifier and band code: for "R204KV"
// "TQ-58UHF", "TQ-58VHF", "TQ-58LHF" or "TQ-58MHF" by family ("" for another
// family); any other identifier is returned trimmed.
QString GetModelName(const QString& model, int code);

// Resets the model and band to the start-up defaults ("R204KV", code 0,
// "UHF{400 - 480 MHz}").
void InitModelAndBand();

// New data after the model dialog's OK: runs NewDataHandler when one is set
// (the data-file layer installs its own), else InitAllData and a full redraw.
extern std::function<void()> NewDataHandler;
void StartNewData();

// The model dialog's state and rules, driven by the form and by tests.
class ModelChoice {
public:
    // The four model entries (families 0..3) shown in the model list.
    static QStringList ModelEntries();
    // The band entries of a family: "Band 1" .. "Band n".
    static QStringList BandEntries(int family);

    // Loading: selects the model of GetModelName(RadioModel, BandCode) (the
    // first entry when none matches) and band BandCode & 31 (the first band
    // when the family has no such band).
    void Load();
    // The user (or the program) picked a model entry.
    void SelectModel(int modelIndex);
    // The user picked a band entry.
    void SelectBand(int bandIndex);

    int modelIndex() const { return modelIndex_; }
    int bandIndex() const { return bandIndex_; }
    int chosenCode() const { return modelIndex_ * 32 + bandIndex_; }
    const QStringList& bandEntries() const { return bandEntries_; }
    // The band text shown for the current choice.
    QString bandTextShown() const { return GetBandTextLines(chosenCode()); }

    // OK: asks text 99117 (title 99118); on OK sets the band code, band text
    // and slots and starts new data. Returns true when new data was made.
    bool Accept();

private:
    bool loading_ = false;
    int lastModelIndex_ = -1;
    int keptBandCode_ = 0;
    int modelIndex_ = 0;
    int bandIndex_ = 0;
    QStringList bandEntries_;
};
