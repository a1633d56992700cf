// 2-tone settings (codes, options, decode table) and DTMF settings.
#include <cmath>

#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

using pack::ImageRecord;

namespace {

// 2-tone code, 16 bytes: tone A and tone B (0.1 Hz words) at 0 and 2, name 8
// bytes at 8.
namespace tcode {
constexpr uint32_t kSize = 16;
constexpr uint32_t kToneA = 0;
constexpr uint32_t kToneB = 2;
constexpr uint32_t kName = 8;
constexpr uint32_t kNameWidth = 8;
}  // namespace tcode

// 2-tone decode entry, 32 bytes: tones at 0 and 2, response at 4, name 16
// bytes at 5 and a 0 at 21.
namespace tdec {
constexpr uint32_t kSize = 32;
constexpr uint32_t kToneA = 0;
constexpr uint32_t kToneB = 2;
constexpr uint32_t kResponse = 4;
constexpr uint32_t kName = 5;
constexpr uint32_t kNameWidth = 17;
constexpr int kResponses = 3;
}  // namespace tdec

// 2-tone options, 16 bytes at 0x24C1290: first tone time .. spare byte at 9-15.
constexpr uint32_t kTwoToneOptFirst = 9;

// DTMF options, 16 bytes at 0x24C1080.
namespace dopt {
constexpr uint32_t kSize = 16;
constexpr uint32_t kSeparator = 0;
constexpr uint32_t kGroupCode = 1;
constexpr uint32_t kResponse = 2;
constexpr uint32_t kPreSend = 3;
constexpr uint32_t kFirstDigit = 4;
constexpr uint32_t kReset = 5;
constexpr uint32_t kOwnId = 6;     // 3 digit values
constexpr uint32_t kSideTone = 9;  // 9-13: side tone, post-send delay, pause time, PTT ID, D-code pause
constexpr uint8_t kGroupNone = 0xFF;
}  // namespace dopt

constexpr uint32_t kDigitStringSize = 16;

void PutTone(ImageRecord& r, uint32_t off, double hz) {
    const double v = std::nearbyint(hz * 10.0);  // halves to even
    if (!(v >= 0 && v <= 65535)) throw pack::PackError("tone does not fit 16 bits");
    r.Word(off, long(v));
}
double GetTone(const ImageRecord& r, uint32_t off) { return r.Le16(off) / 10.0; }

std::array<uint8_t*, 7> SentTwoToneOptions(TwoToneSet& t) {
    return {&t.FirstToneTime, &t.SecondToneTime, &t.LongToneTime, &t.ToneInterval,
            &t.AutoResetTime, &t.SideTone,       &t.SpareByte};
}
std::array<int16_t*, 5> DtmfTail(DTMFSet& d) {
    return {&d.SideTone, &d.PostSendDelay, &d.PauseTime, &d.PttId, &d.DCodePause};
}
std::array<DTMFCode*, 4> Specials(DTMFSet& d) {
    return {&d.PttIdBeginCode, &d.PttIdEndCode, &d.RemoteKillCode, &d.RemoteStunCode};
}

int HexDigit(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

}  // namespace

void PutDigitString(uint32_t addr, const DTMFCode& code) {
    ImageRecord r(addr, kDigitStringSize);
    const QString text = pack::FieldText(code.Code);
    if (code.Length < 0 || code.Length > 16 || code.Length > text.size())
        throw pack::PackError("digit string length does not match its text");
    for (int i = 0; i < 16; ++i) {
        if (i < code.Length) {
            const int v = HexDigit(text.at(i));
            if (v < 0) throw pack::PackError("not a hexadecimal digit");
            r.Raw(uint32_t(i), uint8_t(v));
        } else {
            r.Raw(uint32_t(i), 0xFF);
        }
    }
}

void GetDigitString(uint32_t addr, DTMFCode& code) {
    const ImageRecord r(addr, kDigitStringSize);
    QString s;
    for (uint32_t i = 0; i < kDigitStringSize; ++i) {
        const uint8_t b = r.At(i);
        if (b >= 0x10) break;
        s += QString::number(b, 16).toUpper();
    }
    code.Code = s;
    code.Length = int16_t(s.size());
}

void SetCommDataBy2Tone() {
    pack::RunPacker("SetCommDataBy2Tone", [] {
        TwoToneSet t = Data.SettingsData.TwoToneSet;
        ImageRecord opt(imap::kTwoToneOptions, 16);
        uint32_t off = kTwoToneOptFirst;
        for (uint8_t* v : SentTwoToneOptions(t)) opt.Raw(off++, *v);
        const bool mark = ShouldMarkArea(EpmAreaFlags[7]);
        for (int k = 0; k < 24; ++k) {
            const TwoToneCode& c = t.Codes[size_t(k)];
            if (c.Used <= 0) continue;
            pack::SetBit(imap::kTwoToneBitmap, k);
            ImageRecord r(imap::TwoToneCodeAddr(k), tcode::kSize);
            PutTone(r, tcode::kToneA, c.ToneA);
            PutTone(r, tcode::kToneB, c.ToneB);
            r.Chars(tcode::kName, c.CodeName, tcode::kNameWidth, 0);
            if (mark) r.Mark();
        }
        if (mark) {
            MarkTouchedBlocks(imap::kTwoToneBitmap, 16);
            MarkTouchedBlocks(imap::kTwoToneOptions, 16);
        }
        for (int l = 0; l < kTwoToneDecodeCount; ++l) {
            const TwoToneDecodeInfo& d = Data.TwoToneDecode[l];
            if (d.Used <= 0) continue;
            pack::SetBit(imap::kTwoToneDecodeBitmap, l);
            ImageRecord r(imap::TwoToneDecodeAddr(l), tdec::kSize);
            PutTone(r, tdec::kToneA, d.ToneA);
            PutTone(r, tdec::kToneB, d.ToneB);
            r.Raw(tdec::kResponse, d.Response);
            r.Chars(tdec::kName, d.EntryName, tdec::kNameWidth, 0);
            if (mark) r.Mark();
        }
        if (mark) MarkTouchedBlocks(imap::kTwoToneDecodeBitmap, 16);
    });
}

void Get2ToneFromCommData() {
    TwoToneSet t = Data.SettingsData.TwoToneSet;
    const ImageRecord opt(imap::kTwoToneOptions, 16);
    uint32_t off = kTwoToneOptFirst;
    for (uint8_t* v : SentTwoToneOptions(t)) *v = opt.At(off++);
    for (int k = 0; k < 24; ++k) {
        TwoToneCode& c = t.Codes[size_t(k)];
        c.Used = pack::BitOf(imap::kTwoToneBitmap, k) ? 1 : 0;
        if (c.Used == 0) continue;
        const ImageRecord r(imap::TwoToneCodeAddr(k), tcode::kSize);
        c.ToneA = GetTone(r, tcode::kToneA);
        c.ToneB = GetTone(r, tcode::kToneB);
        c.CodeName = r.ReadChars(tcode::kName, tcode::kNameWidth);
    }
    Data.SettingsData.TwoToneSet = t;
    for (int l = 0; l < kTwoToneDecodeCount; ++l) {
        TwoToneDecodeInfo& d = Data.TwoToneDecode[l];
        d.Used = pack::BitOf(imap::kTwoToneDecodeBitmap, l) ? 1 : 0;
        if (d.Used == 0) continue;
        const ImageRecord r(imap::TwoToneDecodeAddr(l), tdec::kSize);
        d.ToneA = GetTone(r, tdec::kToneA);
        d.ToneB = GetTone(r, tdec::kToneB);
        d.Response = r.At(tdec::kResponse) < tdec::kResponses ? r.At(tdec::kResponse) : 0;
        d.EntryName = r.ReadChars(tdec::kName, tdec::kNameWidth).left(16);
    }
}

void SetCommDataByDTMF() {
    pack::RunPacker("SetCommDataByDTMF", [] {
        DTMFSet d = Data.SettingsData.DTMFSet;
        ImageRecord o(imap::kDtmfOptions, dopt::kSize);
        o.Raw(dopt::kSeparator, uint8_t(d.SeparatorCode >= 10 && d.SeparatorCode <= 15 ? d.SeparatorCode : 14));
        o.Raw(dopt::kGroupCode, uint8_t(d.GroupCode >= 10 && d.GroupCode <= 15 ? d.GroupCode : dopt::kGroupNone));
        o.Raw(dopt::kResponse, uint8_t(d.DecodeResponse >= 0 && d.DecodeResponse <= 2 ? d.DecodeResponse : 0));
        o.Byte(dopt::kPreSend, d.PreSendDelay);
        o.Raw(dopt::kFirstDigit, uint8_t(d.FirstDigitDelay >= 0 && d.FirstDigitDelay <= 250 ? d.FirstDigitDelay : 0));
        o.Byte(dopt::kReset, d.AutoResetTime);
        const QString own = pack::FieldText(d.OwnId);
        for (int k = 0; k < 3; ++k) {
            if (k < own.size()) {
                const ushort u = own.at(k).unicode();
                if (u < '0' || u > '9') throw pack::PackError("own ID is not decimal");
                o.Raw(dopt::kOwnId + uint32_t(k), uint8_t(u - '0'));
            } else {
                o.Raw(dopt::kOwnId + uint32_t(k), 0);
            }
        }
        uint32_t off = dopt::kSideTone;
        for (int16_t* v : DtmfTail(d)) o.Byte(off++, *v);
        for (int s = 0; s < 4; ++s) PutDigitString(imap::DtmfSpecialAddr(s), *Specials(d)[size_t(s)]);
        for (int i = 0; i < 16; ++i) PutDigitString(imap::DtmfCodeAddr(i), d.Codes[size_t(i)]);
        if (ShouldMarkArea(EpmAreaFlags[6])) {
            MarkTouchedBlocks(imap::kDtmfOptions, 80);
            MarkTouchedBlocks(imap::DtmfCodeAddr(0), 256);
        }
    });
}

void GetDTMFFromCommData() {
    DTMFSet d = Data.SettingsData.DTMFSet;
    const ImageRecord o(imap::kDtmfOptions, dopt::kSize);
    const uint8_t sep = o.At(dopt::kSeparator);
    d.SeparatorCode = sep >= 10 && sep <= 15 ? sep : 14;
    const uint8_t group = o.At(dopt::kGroupCode);
    // none (FF) stays none; anything else outside A-F reads as A
    d.GroupCode = group >= 10 && group <= 15 ? group : (group == dopt::kGroupNone ? dopt::kGroupNone : 10);
    const uint8_t resp = o.At(dopt::kResponse);
    d.DecodeResponse = resp <= 2 ? resp : 0;
    d.PreSendDelay = o.At(dopt::kPreSend);
    d.FirstDigitDelay = o.At(dopt::kFirstDigit);
    d.AutoResetTime = o.At(dopt::kReset);
    QString own;
    bool decimal = true;
    for (uint32_t k = 0; k < 3; ++k) {
        const uint8_t b = o.At(dopt::kOwnId + k);
        if (b > 9) decimal = false;
        own += QString::number(b);
    }
    d.OwnId = (decimal ? own : QStringLiteral("000")) + QChar(0);
    uint32_t off = dopt::kSideTone;
    for (int16_t* v : DtmfTail(d)) *v = o.At(off++);
    for (int s = 0; s < 4; ++s) GetDigitString(imap::DtmfSpecialAddr(s), *Specials(d)[size_t(s)]);
    for (int i = 0; i < 16; ++i) GetDigitString(imap::DtmfCodeAddr(i), d.Codes[size_t(i)]);
    Data.SettingsData.DTMFSet = d;
}
