/*
 * Holds the list units for the five-tone (9), two-tone (10) and DTMF (11) code lists, each over a
 * fixed array in the data set's settings. To write a list, ItemLine gives one line per entry in
 * use, with items numbered from 1. To read a file, ClearImportBuffer resets the unit's buffer to
 * defaults, SetImportField stores one cell at a time and returns false to stop reading the file,
 * and CopyImportBufferToList then copies the whole buffer over the settings array. Because of that
 * copy, an entry the file does not name ends up at the buffer's defaults.
 */
#include "listio/codelists.h"

#include <algorithm>
#include <optional>

#include "common/boxfilter.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/codetexts.h"
#include "data/dataset.h"
#include "data/freqrules.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"
#include "listio/settingslist.h"

namespace {

// What the radio takes of an imported code and name. A code is sent as
// hexadecimal tone digits: the text must consist of "0".."9" and "A".."F"
// (lower case is raised, as the code boxes raise a typed digit), else it is
// nullopt and the file is not read on. A name goes to the radio one byte per
// character: a character that the system code page writes with two bytes
// refuses the file too.
std::optional<QString> ToneDigits(const QString& text) {
    // The filter keeps only digits it accepts, so any dropped character makes the sizes differ:
    // "12G4" gives "124", 3 against 4, so nullopt. An empty text passes and gives an empty code.
    const QString digits = FilterText(HexFilter(), text);
    if (digits.size() != text.size()) return std::nullopt;
    return digits;
}

// An empty name passes, since all_of over no characters is true.
bool IsRadioName(const QString& name) {
    return std::all_of(name.begin(), name.end(), [](QChar c) { return IsSingleAnsiByte(c); });
}

// ---- Five-tone codes -----------------------------------------------------------------

constexpr int kFiveToneCodes = static_cast<int>(std::tuple_size_v<decltype(FiveToneSet::Codes)>);
// The stored length of a code; a longer code is cut to it on import.
constexpr int kFiveToneCodeChars = decltype(FiveToneCode::Code)::kLength;
// A code text longer than its 8-bit length can count is not read.
constexpr int kFiveToneCodeMaxText = 255;
// The tone time of a cleared entry, and of an imported cell that is not a number.
constexpr int kDefaultToneTime = 70;

// Field numbers in column order, as SetImportField receives them.
enum FiveToneField : int16_t { kFiveItem = 0, kFiveCode = 1, kFiveStandard = 2, kFiveToneTime = 3, kFiveName = 4 };
// Passed as the field to the text and value lookups of the standard column.
constexpr int16_t kStandardKind = 2;

constexpr ListColumn kFiveToneColumns[] = {
    {kFiveItem, {OptionTextOf(60053)}},     {kFiveCode, {OptionTextOf(60079)}},
    {kFiveStandard, {OptionTextOf(60061)}}, {kFiveToneTime, {OptionTextOf(60080)}},
    {kFiveName, {OptionTextOf(60305)}},
};

// One five-tone code per item. Only the code cell decides whether an entry is in use, so a record
// with a name but an empty code stays unused.
class FiveToneCodeList final : public SettingsListUnit<FiveToneCode, kFiveToneCodes> {
public:
    FiveToneCodeList() : SettingsListUnit(kFiveToneColumns) {}

    int16_t Type() const override { return listtype::FiveToneCodes; }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        // An item outside 1..kFiveToneCodes, or an entry not in use, yields an empty line.
        if (item < 1 || item > kFiveToneCodes) return {};
        const FiveToneCode& c = d.SettingsData.FiveToneSet.Codes[item - 1];
        if (c.Used <= 0) return {};
        return ListLineBuilder()
            .Add(item)
            .Add(RTrimNul(c.Code.raw()))
            .Add(GetListFieldText(listtype::FiveToneCodes, kStandardKind, c.Standard))
            .Add(c.ToneTime)
            .Add(RTrimNul(c.CodeName.raw()))
            .Line();
    }

    // Every entry gets its item number, the default tone time and empty code and name. A later
    // import therefore starts from the same state no matter what the last one stored.
    void ClearImportBuffer() override {
        for (int i = 0; i < kFiveToneCodes; ++i) {
            FiveToneCode& c = buffer_[i];
            c = FiveToneCode();
            c.Number = static_cast<int16_t>(i + 1);
            c.ToneTime = kDefaultToneTime;
            c.Code = QString();
            c.CodeName = QString();
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        FiveToneCode* c = Entry(item);
        // A record whose item has no entry is skipped; reading goes on.
        if (!c) return true;
        switch (field) {
            case kFiveCode: {
                // A code longer than the field is cut to it, its length too.
                if (text.size() > kFiveToneCodeMaxText) return false;
                const std::optional<QString> digits = ToneDigits(text);
                if (!digits) return false;
                // With a stored length of 16, for example, a 20-digit code keeps its first 16
                // digits and CodeLength becomes 16, not 20.
                c->Code = digits->left(kFiveToneCodeChars);
                c->CodeLength = static_cast<uint8_t>(std::min<qsizetype>(digits->size(), kFiveToneCodeChars));
                // An empty code cell marks the entry unused. Any code marks it used.
                c->Used = digits->isEmpty() ? 0 : 1;
                return true;
            }
            case kFiveStandard:
                c->Standard = static_cast<uint8_t>(GetListFieldValue(listtype::FiveToneCodes, kStandardKind, text));
                return true;
            case kFiveToneTime: {
                if (!IsNumeric(text)) {
                    c->ToneTime = kDefaultToneTime;
                    return true;
                }
                const double v = ToDouble(text);
                // Held to 30..100 and rounded half to even: 25 gives 30, 45.5 gives 46, 44.5 gives
                // 44, 120 gives 100.
                c->ToneTime = static_cast<uint8_t>(v < 30 ? 30 : v > 100 ? 100 : RoundHalfEven(v));
                return true;
            }
            case kFiveName: {
                // The name is cut to the field's byte length first. The character test then runs
                // on what is kept.
                const QString name = ImportedText(text, decltype(FiveToneCode::CodeName)::kLength);
                if (!IsRadioName(name)) return false;
                c->CodeName = name;
                return true;
            }
            default: return true;
        }
    }

    void CopyImportBufferToList(DataSet& d) override {
        // The whole buffer is copied, unused entries included, so the file replaces the entire
        // list.
        std::copy(buffer_.begin(), buffer_.end(), d.SettingsData.FiveToneSet.Codes.begin());
    }
};

// ---- Two-tone codes ----------------------------------------------------------------------

constexpr int kTwoToneCodes = static_cast<int>(std::tuple_size_v<decltype(TwoToneSet::Codes)>);

enum TwoToneField : int16_t { kTwoItem = 0, kToneA = 1, kToneB = 2, kTwoName = 3 };

constexpr ListColumn kTwoToneColumns[] = {
    {kTwoItem, {OptionTextOf(60053)}},
    {kToneA, {OptionTextOf(60054)}},
    {kToneB, {OptionTextOf(60055)}},
    {kTwoName, {OptionTextOf(60304)}},
};

// Both tones are written with the pattern "#0.0".
QString ToneText(double hz) { return FormatPattern(hz, QStringLiteral("#0.0")); }

// One two-tone code per item. Whether it is in use depends only on the first tone's cell.
class TwoToneCodeList final : public SettingsListUnit<TwoToneCode, kTwoToneCodes> {
public:
    TwoToneCodeList() : SettingsListUnit(kTwoToneColumns) {}

    int16_t Type() const override { return listtype::TwoToneCodes; }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        if (item < 1 || item > kTwoToneCodes) return {};
        const TwoToneCode& c = d.SettingsData.TwoToneSet.Codes[item - 1];
        // An entry not in use yields an empty line.
        if (c.Used <= 0) return {};
        return ListLineBuilder()
            .Add(item)
            .Add(ToneText(c.ToneA))
            .Add(ToneText(c.ToneB))
            .Add(RTrimNul(c.CodeName.raw()))
            .Line();
    }

    // Every entry gets its code number and an empty name. Everything else keeps its default value.
    void ClearImportBuffer() override {
        for (int i = 0; i < kTwoToneCodes; ++i) {
            TwoToneCode& c = buffer_[i];
            c = TwoToneCode();
            c.CodeNo = static_cast<int16_t>(i + 1);
            c.CodeName = QString();
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        TwoToneCode* c = Entry(item);
        if (!c) return true;
        const bool numeric = IsNumeric(text);
        switch (field) {
            case kToneA:
                // A cell that is not a number leaves ToneA at its cleared value and marks the
                // entry unused.
                if (numeric) c->ToneA = ClampTwoTone(ToDouble(text));
                c->Used = numeric ? 1 : 0;
                return true;
            case kToneB: {
                // A second tone below 1 Hz, negative ones included, is none: 0.
                const double v = numeric ? ToDouble(text) : 0;
                // A cell that is not a number counts as 0, so it also gives no second tone.
                c->ToneB = v < 1 ? 0 : ClampTwoTone(v);
                return true;
            }
            case kTwoName: {
                const QString name = ImportedText(text, decltype(TwoToneCode::CodeName)::kLength);
                if (!IsRadioName(name)) return false;
                c->CodeName = name;
                return true;
            }
            default: return true;
        }
    }

    void CopyImportBufferToList(DataSet& d) override {
        std::copy(buffer_.begin(), buffer_.end(), d.SettingsData.TwoToneSet.Codes.begin());
    }
};

// ---- DTMF codes -------------------------------------------------------------------------------

constexpr int kDtmfCodes = static_cast<int>(std::tuple_size_v<decltype(DTMFSet::Codes)>);
constexpr int kDtmfCodeChars = decltype(DTMFCode::Code)::kLength;

enum DtmfField : int16_t { kDtmfItem = 0, kDtmfCode = 1 };

constexpr ListColumn kDtmfColumns[] = {
    {kDtmfItem, {TextOf(20030)}},
    {kDtmfCode, {TextOf(1602)}},
};

// One DTMF code per item. There is no used flag: a stored length of 0 is what leaves an entry out
// of the written list.
class DtmfCodeList final : public SettingsListUnit<DTMFCode, kDtmfCodes> {
public:
    DtmfCodeList() : SettingsListUnit(kDtmfColumns) {}

    int16_t Type() const override { return listtype::DtmfCodes; }

    // The code of the item cut to its length.
    QString ItemLine(const DataSet& d, int32_t item) const override {
        if (item < 1 || item > kDtmfCodes) return {};
        const DTMFCode& c = d.SettingsData.DTMFSet.Codes[item - 1];
        if (c.Length <= 0) return {};
        return ListLineBuilder().Add(item).Add(RTrimNul(c.Code.raw().left(c.Length))).Line();
    }

    // Every entry is reset to a default DTMFCode, with no item number set.
    void ClearImportBuffer() override { buffer_.fill(DTMFCode()); }

    // The code in its stored form ("*" as "E", "#" as "F", as the DTMF
    // dialog stores what it shows); a code longer than the field is cut to
    // it, its length too.
    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        DTMFCode* c = Entry(item);
        // Only the code cell is read; the item column and any other field are ignored.
        if (!c || field != kDtmfCode) return true;
        // For example, "12*#" becomes "12EF" and passes the hex test. A character with no stored
        // form fails it and stops the file.
        const std::optional<QString> digits = ToneDigits(DisplayToCode(text));
        if (!digits) return false;
        c->Code = digits->left(kDtmfCodeChars);
        // The length is cut to the field as well, so Length never exceeds the stored code.
        c->Length = static_cast<int16_t>(std::min<qsizetype>(digits->size(), kDtmfCodeChars));
        return true;
    }

    void CopyImportBufferToList(DataSet& d) override {
        std::copy(buffer_.begin(), buffer_.end(), d.SettingsData.DTMFSet.Codes.begin());
    }
};

}  // namespace

// Each unit is a function-local static, built on the first call and the same object on every later
// call.
ListUnit& FiveToneCodeListUnit() {
    static FiveToneCodeList unit;
    return unit;
}

ListUnit& TwoToneCodeListUnit() {
    static TwoToneCodeList unit;
    return unit;
}

ListUnit& DtmfCodeListUnit() {
    static DtmfCodeList unit;
    return unit;
}
