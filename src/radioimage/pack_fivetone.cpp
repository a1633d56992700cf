// 5-tone settings: user-defined standard, options, PTT-ID codes, information
// codes and the code list with its bitmap.
#include "data/codecs.h"
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/recordlayout.h"

using pack::ImageRecord;
using pack::Pad;

namespace {

constexpr uint32_t kRecSize = 32;
constexpr int kOwnIdMax = 5;
constexpr int kCodeMaxLength = 40;
constexpr int kInfoMaxLength = 13;

// A hexadecimal digit's value; any other character fails the packer.
int HexDigit(QChar c) {
    const int v = pack::HexDigitValue(c);
    if (v < 0) throw pack::PackError("not a hexadecimal digit");
    return v;
}

// The own ID: one decimal digit value per byte for its length (at most 5),
// zeros beyond; a character that is not a decimal digit fails the packer.
// Read back with a closing NUL.
struct OwnIdDigits {
    static void Put(ImageRecord& r, uint32_t off, const FiveToneSet& f) {
        const QString ownId = pack::FieldText(f.OwnId);
        const int idLen = std::min<int>(f.OwnIdLength, kOwnIdMax);
        for (int k = 0; k < kOwnIdMax; ++k) {
            if (k < idLen) {
                if (k >= ownId.size() || !ownId.at(k).isDigit() || ownId.at(k).unicode() > '9')
                    throw pack::PackError("own ID is not decimal");
                r.Raw(off + uint32_t(k), uint8_t(ownId.at(k).unicode() - '0'));
            } else {
                r.Raw(off + uint32_t(k), 0);
            }
        }
    }
    static void Get(const ImageRecord& r, uint32_t off, FiveToneSet& f) {
        QString ownId;
        for (int k = 0; k < f.OwnIdLength; ++k) ownId += QString::number(r.At(off + uint32_t(k)) % 10);
        f.OwnId = ownId + QChar(0);
    }
};

// Options, 32 bytes at 0x24C1020.
struct FiveToneOptionsRecord {
    static constexpr uint32_t kSize = kRecSize;
    template <class W, class F>
    static void Fields(W& w, F& f) {
        w.Byte(0, f.Option1);
        w.Byte(1, f.DecodeResponse);
        w.Byte(2, f.EncodeStandard);
        w.Byte(3, f.OwnIdLength, pack::Below{kOwnIdMax + 1});  // before the digits it counts
        w.Byte(4, f.ToneTime);
        w.Custom(5, f, OwnIdDigits{});
        w.Byte(11, f.PreCarrierTime);
        w.Byte(12, f.PostSendDelay);
        w.Byte(13, f.PttIdPauseTime);
        w.Byte(14, f.AutoResetTime);
        w.Byte(15, f.FirstDigitDelay);
        w.Byte(16, f.SideTone);
        w.Byte(17, f.AniSeparatorDigit);
        w.Byte(18, f.PauseCodeDigit);
        w.Byte(19, f.PauseTime);
        w.Byte(20, f.DecodeTime);
        w.Byte(21, f.FirstCodeDelayAfterPause);
    }
};

// The user-defined standard, 32 bytes at 0x24C1000: sixteen words of 0.1 Hz.
struct UserStandardRecord {
    static constexpr uint32_t kSize = kRecSize;
    template <class W, class F>
    static void Fields(W& w, F& f) {
        for (uint32_t d = 0; d < 16; ++d) w.Word16(2 * d, f.FiveToneUserStd[d]);
    }
};

// A code's digits, two per byte from the first (high nibble first), padded
// with E to the full byte; a character that is not a hexadecimal digit fails
// the packer. Read back up to the code's length.
struct CodeDigits {
    static void Put(ImageRecord& r, uint32_t off, const FiveToneCode& code) {
        const int n = code.CodeLength;
        QString digits = pack::FieldText(code.Code);
        while (digits.size() < n) digits += QLatin1Char('E');
        digits.truncate(n);
        if (n % 2 == 1) digits += QLatin1Char('E');
        for (int p = 0; 2 * p < digits.size(); ++p)
            r.Raw(off + uint32_t(p), uint8_t(HexDigit(digits.at(2 * p)) << 4 | HexDigit(digits.at(2 * p + 1))));
    }
    static void Get(const ImageRecord& r, uint32_t off, FiveToneCode& code) {
        QString digits;
        for (int p = 0; 2 * p < code.CodeLength; ++p) digits += ByteToHex2(r.At(off + uint32_t(p)));
        code.Code = digits.left(code.CodeLength);
    }
};

// A code (FiveToneCode), 32 bytes: standard at 1, length at 2, tone time at
// 3, digits from 4 (20 bytes), name 7 bytes at 24 (code list only).
struct FiveToneCodeRecord {
    static constexpr uint32_t kSize = kRecSize;
    template <class W, class C>
    static void Fields(W& w, C& code, bool withName) {
        // a code longer than 40 digits fails the packer; one read as longer
        // has no digits
        w.Byte(2, code.CodeLength, pack::Below{kCodeMaxLength + 1}, pack::OnWrite{[](long n) {
                   if (n > kCodeMaxLength) throw pack::PackError("5-tone code longer than 40 digits");
                   return n;
               }});
        w.Byte(1, code.Standard);
        w.Byte(3, code.ToneTime, pack::InRangeOr{30, 100, 70});  // ms; outside 30..100: 70
        w.Custom(4, code, CodeDigits{});
        if (withName) w.Chars(24, code.CodeName, 7, Pad::Zero, false);  // written as stored, not trimmed
    }
};

// An information code's digits, one value per byte for its length; the text
// must hold them, each a hexadecimal digit, or the packer fails. Read back
// from the low nibbles.
struct InfoDigits {
    static void Put(ImageRecord& r, uint32_t off, const FiveToneInfoCode& info) {
        const QString digits = pack::FieldText(info.Code);
        if (digits.size() < info.Length) throw pack::PackError("information code shorter than its length");
        for (int i = 0; i < info.Length; ++i) r.Raw(off + uint32_t(i), uint8_t(HexDigit(digits.at(i))));
    }
    static void Get(const ImageRecord& r, uint32_t off, FiveToneInfoCode& info) {
        QString digits;
        for (int i = 0; i < info.Length; ++i)
            digits += QString::number(r.At(off + uint32_t(i)) & 0x0F, 16).toUpper();
        info.Code = digits;
    }
};

// An information code (FiveToneInfoCode), 32 bytes: function, response,
// length at 0-2, digits from 3 (13), name 7 bytes at 16. Erased bytes (FF)
// of the first three read as 0.
struct FiveToneInfoRecord {
    static constexpr uint32_t kSize = kRecSize;
    template <class W, class I>
    static void Fields(W& w, I& info) {
        const pack::OnRead erased{[](long v) { return v == 0xFF ? 0L : v; }};
        w.Byte(0, info.Function, erased);
        w.Byte(1, info.Response, erased);
        // longer than 13 digits fails the packer, and reads as no digits
        w.Byte(2, info.Length, erased, pack::Below{kInfoMaxLength + 1}, pack::OnWrite{[](long n) {
                   if (n > kInfoMaxLength) throw pack::PackError("information code longer than 13 digits");
                   return n;
               }});
        w.Custom(3, info, InfoDigits{});
        w.Chars(16, info.Name, 7, Pad::SpaceUnlessEmpty);
    }
};

}  // namespace

void SetCommDataBy5Tone() {
    pack::RunPacker("SetCommDataBy5Tone", [] {
        const FiveToneSet& f = Data.SettingsData.FiveToneSet;
        pack::PackRecord<FiveToneOptionsRecord>(imap::kFiveToneOptions, f);
        pack::PackRecord<UserStandardRecord>(imap::kFiveToneUserStd, f);
        pack::PackRecord<FiveToneCodeRecord>(imap::kFiveTonePttBegin, f.PttIdBegin, false);
        pack::PackRecord<FiveToneCodeRecord>(imap::kFiveTonePttEnd, f.PttIdEnd, false);
        for (int i = 0; i < 16; ++i)
            pack::PackRecord<FiveToneInfoRecord>(imap::FiveToneInfoAddr(i), f.InfoCodes[size_t(i)]);
        const bool mark = ShouldMarkArea(EpmAreaFlags[8]);
        if (mark) {
            MarkTouchedBlocks(imap::kFiveToneOptions, 32);
            MarkTouchedBlocks(imap::kFiveTonePttBegin, 64);
            MarkTouchedBlocks(imap::kFiveToneUserStd, 32);
            MarkTouchedBlocks(imap::FiveToneInfoAddr(0), 512);
            MarkTouchedBlocks(imap::kFiveToneBitmap, 16);
        }
        pack::PackUsedRecords<FiveToneCodeRecord>(f.Codes, imap::kFiveToneBitmap, imap::FiveToneCodeAddr, mark, true);
    });
}

void Get5ToneFromCommData() {
    FiveToneSet f = Data.SettingsData.FiveToneSet;
    pack::UnpackRecord<FiveToneOptionsRecord>(imap::kFiveToneOptions, f);
    // The user-defined standard comes back too, so a read restores what a
    // write sent.
    pack::UnpackRecord<UserStandardRecord>(imap::kFiveToneUserStd, f);
    pack::UnpackRecord<FiveToneCodeRecord>(imap::kFiveTonePttBegin, f.PttIdBegin, false);
    pack::UnpackRecord<FiveToneCodeRecord>(imap::kFiveTonePttEnd, f.PttIdEnd, false);
    for (int i = 0; i < 16; ++i) pack::UnpackRecord<FiveToneInfoRecord>(imap::FiveToneInfoAddr(i), f.InfoCodes[size_t(i)]);
    pack::UnpackUsedRecords<FiveToneCodeRecord>(f.Codes, imap::kFiveToneBitmap, imap::FiveToneCodeAddr, true);
    Data.SettingsData.FiveToneSet = f;
}
