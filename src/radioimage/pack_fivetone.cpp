// 5-tone settings: user-defined standard, options, PTT-ID codes, information
// codes and the code list with its bitmap.
#include "data/codecs.h"
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

namespace {

constexpr uint32_t kRecSize = 32;

// Options, 32 bytes at 0x24C1020.
namespace fopt {
constexpr uint32_t kFirst = 0;        // 0-4: first byte, decode response, standard, own-ID length, tone time
constexpr uint32_t kOwnIdLength = 3;
constexpr uint32_t kOwnId = 5;        // 5 digit values
constexpr int kOwnIdMax = 5;
constexpr uint32_t kPreCarrier = 11;  // 11-14: pre-carrier time .. auto reset time
constexpr uint32_t kFirstDelay = 15;  // 15-21: first digit delay .. first-code delay after a pause, one byte each
}  // namespace fopt

// Code (FiveToneCode), 32 bytes: standard at 1, length at 2, tone time at 3,
// digits two per byte from 4 (20 bytes, first digit high), name 7 bytes at 24
// (code list only).
namespace fcode {
constexpr uint32_t kStandard = 1;
constexpr uint32_t kLength = 2;
constexpr uint32_t kToneTime = 3;
constexpr uint32_t kDigits = 4;
constexpr uint32_t kName = 24;
constexpr uint32_t kNameWidth = 7;
constexpr int kMaxLength = 40;
}  // namespace fcode

// Information code (FiveToneInfoCode), 32 bytes: function, response, length
// at 0-2, one digit per byte from 3 (13), name 7 bytes at 16, space-padded.
namespace finfo {
constexpr uint32_t kFunction = 0;
constexpr uint32_t kResponse = 1;
constexpr uint32_t kLength = 2;
constexpr uint32_t kDigits = 3;
constexpr uint32_t kName = 16;
constexpr uint32_t kNameWidth = 7;
constexpr int kMaxLength = 13;
}  // namespace finfo

int HexDigit(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    throw pack::PackError("not a hexadecimal digit");
}

std::array<int16_t*, 7> WordOptions(FiveToneSet& f) {
    return {&f.FirstDigitDelay, &f.SideTone,   &f.AniSeparatorDigit,       &f.PauseCodeDigit,
            &f.PauseTime,       &f.DecodeTime, &f.FirstCodeDelayAfterPause};
}
std::array<uint8_t*, 4> ByteOptions(FiveToneSet& f) {
    return {&f.PreCarrierTime, &f.PostSendDelay, &f.PttIdPauseTime, &f.AutoResetTime};
}

void Put5ToneCode(FiveToneCode code, uint32_t addr, bool withName) {
    ImageRecord r(addr, kRecSize);
    const int n = code.CodeLength;
    if (n > fcode::kMaxLength) throw pack::PackError("5-tone code longer than 40 digits");
    if (code.ToneTime < 30 || code.ToneTime > 100) code.ToneTime = 70;
    r.Raw(fcode::kStandard, code.Standard);
    r.Raw(fcode::kLength, code.CodeLength);
    r.Raw(fcode::kToneTime, code.ToneTime);
    QString digits = pack::FieldText(code.Code);
    while (digits.size() < n) digits += QLatin1Char('E');
    digits.truncate(n);
    if (n % 2 == 1) digits += QLatin1Char('E');
    for (int p = 0; 2 * p < digits.size(); ++p)
        r.Raw(fcode::kDigits + uint32_t(p), uint8_t(HexDigit(digits.at(2 * p)) << 4 | HexDigit(digits.at(2 * p + 1))));
    if (withName)
        r.Chars(fcode::kName, code.CodeName.raw().left(int(fcode::kNameWidth)), fcode::kNameWidth, 0, false);
}

void Get5ToneCode(FiveToneCode& code, uint32_t addr, bool withName) {
    const ImageRecord r(addr, kRecSize);
    code.Standard = r.At(fcode::kStandard);
    code.CodeLength = r.At(fcode::kLength) <= fcode::kMaxLength ? r.At(fcode::kLength) : 0;
    const uint8_t t = r.At(fcode::kToneTime);
    code.ToneTime = (t < 30 || t > 100) ? 70 : t;
    QString digits;
    for (int p = 0; 2 * p < code.CodeLength; ++p) digits += ByteToHex2(r.At(fcode::kDigits + uint32_t(p)));
    code.Code = digits.left(code.CodeLength);
    if (withName) code.CodeName = r.ReadChars(fcode::kName, fcode::kNameWidth);
}

void Put5ToneInfoCode(const FiveToneInfoCode& info, uint32_t addr) {
    ImageRecord r(addr, kRecSize);
    if (info.Length > finfo::kMaxLength) throw pack::PackError("information code longer than 13 digits");
    r.Raw(finfo::kFunction, info.Function);
    r.Raw(finfo::kResponse, info.Response);
    r.Raw(finfo::kLength, info.Length);
    const QString digits = pack::FieldText(info.Code);
    if (digits.size() < info.Length) throw pack::PackError("information code shorter than its length");
    for (int i = 0; i < info.Length; ++i) r.Raw(finfo::kDigits + uint32_t(i), uint8_t(HexDigit(digits.at(i))));
    const QString name = pack::FieldText(info.Name).left(int(finfo::kNameWidth));
    r.Chars(finfo::kName, name, finfo::kNameWidth, name.isEmpty() ? 0 : 0x20);
}

void Get5ToneInfoCode(FiveToneInfoCode& info, uint32_t addr) {
    const ImageRecord r(addr, kRecSize);
    auto byte = [&](uint32_t off) { return uint8_t(r.At(off) == 0xFF ? 0 : r.At(off)); };
    info.Function = byte(finfo::kFunction);
    info.Response = byte(finfo::kResponse);
    info.Length = byte(finfo::kLength) <= finfo::kMaxLength ? byte(finfo::kLength) : 0;
    QString digits;
    for (int i = 0; i < info.Length; ++i) digits += QString::number(r.At(finfo::kDigits + uint32_t(i)) & 0x0F, 16).toUpper();
    info.Code = digits;
    info.Name = r.ReadChars(finfo::kName, finfo::kNameWidth);
}

}  // namespace

void SetCommDataBy5Tone() {
    pack::RunPacker("SetCommDataBy5Tone", [] {
        FiveToneSet f = Data.SettingsData.FiveToneSet;
        ImageRecord o(imap::kFiveToneOptions, kRecSize);
        const uint8_t first[5] = {f.Option1, f.DecodeResponse, f.EncodeStandard, f.OwnIdLength, f.ToneTime};
        for (uint32_t i = 0; i < 5; ++i) o.Raw(fopt::kFirst + i, first[i]);
        const QString ownId = pack::FieldText(f.OwnId);
        const int idLen = std::min<int>(f.OwnIdLength, fopt::kOwnIdMax);
        for (int k = 0; k < fopt::kOwnIdMax; ++k) {
            if (k < idLen) {
                if (k >= ownId.size() || !ownId.at(k).isDigit() || ownId.at(k).unicode() > '9')
                    throw pack::PackError("own ID is not decimal");
                o.Raw(fopt::kOwnId + uint32_t(k), uint8_t(ownId.at(k).unicode() - '0'));
            } else {
                o.Raw(fopt::kOwnId + uint32_t(k), 0);
            }
        }
        uint32_t off = fopt::kPreCarrier;
        for (uint8_t* v : ByteOptions(f)) o.Raw(off++, *v);
        off = fopt::kFirstDelay;
        for (int16_t* v : WordOptions(f)) o.Byte(off++, *v);

        ImageRecord std(imap::kFiveToneUserStd, kRecSize);
        // Written as the 16 bits they were read as: a word above 0x7FFF reads
        // back negative, and the standard of a radio that was read must pack.
        for (uint32_t d = 0; d < 16; ++d) std.Word(2 * d, uint16_t(f.FiveToneUserStd[d]));

        Put5ToneCode(f.PttIdBegin, imap::kFiveTonePttBegin, false);
        Put5ToneCode(f.PttIdEnd, imap::kFiveTonePttEnd, false);
        for (int i = 0; i < 16; ++i) Put5ToneInfoCode(f.InfoCodes[size_t(i)], imap::FiveToneInfoAddr(i));
        const bool mark = ShouldMarkArea(EpmAreaFlags[8]);
        if (mark) {
            MarkTouchedBlocks(imap::kFiveToneOptions, 32);
            MarkTouchedBlocks(imap::kFiveTonePttBegin, 64);
            MarkTouchedBlocks(imap::kFiveToneUserStd, 32);
            MarkTouchedBlocks(imap::FiveToneInfoAddr(0), 512);
            MarkTouchedBlocks(imap::kFiveToneBitmap, 16);
        }
        for (int j = 0; j < 100; ++j) {
            const FiveToneCode& c = f.Codes[size_t(j)];
            if (c.Used <= 0) continue;
            pack::SetBit(imap::kFiveToneBitmap, j);
            Put5ToneCode(c, imap::FiveToneCodeAddr(j), true);
            if (mark) MarkTouchedBlocks(imap::FiveToneCodeAddr(j), kRecSize);
        }
    });
}

void Get5ToneFromCommData() {
    FiveToneSet f = Data.SettingsData.FiveToneSet;
    const ImageRecord o(imap::kFiveToneOptions, kRecSize);
    uint8_t* first[5] = {&f.Option1, &f.DecodeResponse, &f.EncodeStandard, &f.OwnIdLength, &f.ToneTime};
    for (uint32_t i = 0; i < 5; ++i) *first[i] = o.At(fopt::kFirst + i);
    if (f.OwnIdLength > fopt::kOwnIdMax) f.OwnIdLength = 0;
    QString ownId;
    for (int k = 0; k < f.OwnIdLength; ++k) ownId += QString::number(o.At(fopt::kOwnId + uint32_t(k)) % 10);
    f.OwnId = ownId + QChar(0);
    uint32_t off = fopt::kPreCarrier;
    for (uint8_t* v : ByteOptions(f)) *v = o.At(off++);
    off = fopt::kFirstDelay;
    for (int16_t* v : WordOptions(f)) *v = o.At(off++);

    // The user-defined standard comes back too, so a read restores what a
    // write sent.
    const ImageRecord std(imap::kFiveToneUserStd, kRecSize);
    for (uint32_t d = 0; d < 16; ++d) f.FiveToneUserStd[d] = int16_t(std.Le16(2 * d));

    Get5ToneCode(f.PttIdBegin, imap::kFiveTonePttBegin, false);
    Get5ToneCode(f.PttIdEnd, imap::kFiveTonePttEnd, false);
    for (int i = 0; i < 16; ++i) Get5ToneInfoCode(f.InfoCodes[size_t(i)], imap::FiveToneInfoAddr(i));
    for (int j = 0; j < 100; ++j) {
        FiveToneCode& c = f.Codes[size_t(j)];
        c.Used = pack::BitOf(imap::kFiveToneBitmap, j) ? 1 : 0;
        if (c.Used == 1) Get5ToneCode(c, imap::FiveToneCodeAddr(j), true);
    }
    Data.SettingsData.FiveToneSet = f;
}
