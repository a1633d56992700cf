// 2-tone settings (codes, options, decode table) and DTMF settings.
#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/recordlayout.h"

using pack::ImageRecord;
using pack::InRangeOr;
using pack::Pad;

namespace {

// 2-tone options, 16 bytes at 0x24C1290: first tone time .. spare byte at
// 9-15.
struct TwoToneOptionsRecord {
    static constexpr uint32_t kSize = 16;
    template <class W, class T>
    static void Fields(W& w, T& t) {
        // Only bytes 9 to 15 are named, so bytes 0 to 8 of the record are neither written nor read
        // by this descriptor.
        w.Byte(9, t.FirstToneTime);
        w.Byte(10, t.SecondToneTime);
        w.Byte(11, t.LongToneTime);
        w.Byte(12, t.ToneInterval);
        w.Byte(13, t.AutoResetTime);
        w.Byte(14, t.SideTone);
        w.Byte(15, t.SpareByte);
    }
};

// 2-tone code, 16 bytes: tone A and tone B (0.1 Hz words) at 0 and 2, name 8
// bytes at 8.
struct TwoToneCodeRecord {
    static constexpr uint32_t kSize = 16;
    template <class W, class C>
    static void Fields(W& w, C& c) {
        // Hertz times ten, rounded half to even; for example 1000.55 Hz packs as word 10006 and
        // reads back as 1000.6. A value outside 0..65535 after scaling throws PackError.
        w.Tone(0, c.ToneA);
        w.Tone(2, c.ToneB);
        // Bytes 4 to 7 are not named by any field.
        w.Chars(8, c.CodeName, 8, Pad::Zero);
    }
};

// 2-tone decode entry, 32 bytes: tones at 0 and 2, response at 4 (a response
// beyond the three reads as 0), name 16 bytes at 5 and a 0 at 21.
struct TwoToneDecodeRecord {
    static constexpr uint32_t kSize = 32;
    template <class W, class D>
    static void Fields(W& w, D& d) {
        w.Tone(0, d.ToneA);
        w.Tone(2, d.ToneB);
        // Below acts only on read: a stored 3 or higher reads as 0, while packing writes Response
        // unchanged.
        w.Byte(4, d.Response, pack::Below{3});
        // The 17 zero-padded bytes from offset 5 reach byte 21, so a name of at most 16 characters
        // leaves byte 21 as 0.
        w.Chars(5, d.EntryName, 17, Pad::Zero);
    }
};

// The own ID: three decimal digit values, zeros beyond the text; a character
// that is not a decimal digit fails the packer. Read back as "000" unless
// every byte is a decimal digit, with a closing NUL.
struct DtmfOwnId {
    // Writes one digit value per byte for up to three characters and zeros after a short text; for
    // example "12" becomes 01 02 00. Any character past the third is ignored.
    static void Put(ImageRecord& r, uint32_t off, const DTMFSet& d) {
        const QString own = pack::FieldText(d.OwnId);
        for (int k = 0; k < 3; ++k) {
            if (k < own.size()) {
                const ushort u = own.at(k).unicode();
                if (u < '0' || u > '9') throw pack::PackError("own ID is not decimal");
                r.Raw(off + uint32_t(k), uint8_t(u - '0'));
            } else {
                r.Raw(off + uint32_t(k), 0);
            }
        }
    }
    // Each byte becomes its decimal number as text, so 01 02 03 reads as "123" and a 0 byte reads
    // as the digit '0'. One byte above 9 turns the whole result into "000".
    static void Get(const ImageRecord& r, uint32_t off, DTMFSet& d) {
        QString own;
        bool decimal = true;
        for (uint32_t k = 0; k < 3; ++k) {
            const uint8_t b = r.At(off + k);
            if (b > 9) decimal = false;
            own += QString::number(b);
        }
        d.OwnId = (decimal ? own : QStringLiteral("000")) + QChar(0);
    }
};

// DTMF options, 16 bytes at 0x24C1080. The digit codes A-F are 10..15.
constexpr long kGroupNone = 0xFF;
struct DtmfOptionsRecord {
    static constexpr uint32_t kSize = 16;
    template <class W, class D>
    static void Fields(W& w, D& d) {
        // For example a separator of 9 is written as 14, and a stored 9 also reads as 14.
        w.Byte(0, d.SeparatorCode, InRangeOr{10, 15, 14});  // outside A-F: E
        // outside A-F goes as none (FF); none stays none, anything else
        // outside A-F reads as A
        w.Byte(1, d.GroupCode, pack::OnWrite{[](long v) { return v >= 10 && v <= 15 ? v : kGroupNone; }},
               pack::OnRead{[](long v) { return v >= 10 && v <= 15 ? v : v == kGroupNone ? kGroupNone : 10L; }});
        // A decode response outside 0..2 is written as 0 and read as 0.
        w.Byte(2, d.DecodeResponse, InRangeOr{0, 2, 0});
        w.Byte(3, d.PreSendDelay);
        // Only writing is clamped: a delay outside 0..250 goes as 0, and a stored byte reads back
        // as it is.
        w.Byte(4, d.FirstDigitDelay, pack::OnWrite{[](long v) { return v >= 0 && v <= 250 ? v : 0L; }});
        w.Byte(5, d.AutoResetTime);
        // The own ID takes bytes 6 to 8, which is why the next field starts at 9; bytes 14 and 15
        // are not named.
        w.Custom(6, d, DtmfOwnId{});
        w.Byte(9, d.SideTone);
        w.Byte(10, d.PostSendDelay);
        w.Byte(11, d.PauseTime);
        w.Byte(12, d.PttId);
        w.Byte(13, d.DCodePause);
    }
};

// One hexadecimal digit value per byte, with FF filling the unused bytes.
constexpr uint32_t kDigitStringSize = 16;

// The fixed order, PTT-ID begin, PTT-ID end, remote kill, remote stun, is the index passed to
// DtmfSpecialAddr, so packing and unpacking must use the same order.
std::array<const DTMFCode*, 4> Specials(const DTMFSet& d) {
    return {&d.PttIdBeginCode, &d.PttIdEndCode, &d.RemoteKillCode, &d.RemoteStunCode};
}
std::array<DTMFCode*, 4> Specials(DTMFSet& d) {
    return {&d.PttIdBeginCode, &d.PttIdEndCode, &d.RemoteKillCode, &d.RemoteStunCode};
}

}  // namespace

// Writes the first Length characters as their hexadecimal values and FF after them. For example
// "12A" with Length 3 gives 01 02 0A followed by thirteen FF; text beyond Length is ignored.
void PutDigitString(uint32_t addr, const DTMFCode& code) {
    ImageRecord r(addr, kDigitStringSize);
    const QString text = pack::FieldText(code.Code);
    // Length must be 0..16 and must not exceed the text, otherwise the digits to write would run
    // past the text or the 16 bytes.
    if (code.Length < 0 || code.Length > 16 || code.Length > text.size())
        throw pack::PackError("digit string length does not match its text");
    for (int i = 0; i < 16; ++i) {
        if (i < code.Length) {
            const int v = pack::HexDigitValue(text.at(i));
            if (v < 0) throw pack::PackError("not a hexadecimal digit");
            r.Raw(uint32_t(i), uint8_t(v));
        } else {
            r.Raw(uint32_t(i), 0xFF);
        }
    }
}

// Reads until the first byte of 0x10 or more, such as the FF fill, and writes each byte as an
// uppercase hexadecimal digit. For example 01 02 0A FF gives "12A" with Length 3. A 0x00 byte
// reads as "0".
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
    // The options record is packed every time, and each used code is packed with its bitmap bit.
    // The bitmap's first 16 bytes and the options record are marked only when area flag 7 asks for
    // it.
    pack::RunPacker("SetCommDataBy2Tone", [] {
        const TwoToneSet& t = Data.SettingsData.TwoToneSet;
        pack::PackRecord<TwoToneOptionsRecord>(imap::kTwoToneOptions, t);
        // Decided once so that the code list and the decode list follow the same marking choice.
        const bool mark = ShouldMarkArea(EpmAreaFlags[7]);
        pack::PackUsedRecords<TwoToneCodeRecord>(t.Codes, imap::kTwoToneBitmap, imap::TwoToneCodeAddr, mark);
        if (mark) {
            MarkTouchedBlocks(imap::kTwoToneBitmap, 16);
            MarkTouchedBlocks(imap::kTwoToneOptions, TwoToneOptionsRecord::kSize);
        }
        pack::PackUsedRecords<TwoToneDecodeRecord>(Data.TwoToneDecode, imap::kTwoToneDecodeBitmap,
                                                   imap::TwoToneDecodeAddr, mark);
        if (mark) MarkTouchedBlocks(imap::kTwoToneDecodeBitmap, 16);
    });
}

void Get2ToneFromCommData() {
    // The set is filled on a copy and assigned back as a whole, whereas the decode list is
    // unpacked straight into Data. None of these descriptors' fields can refuse a record, so each
    // entry's Used comes from its bitmap bit alone.
    TwoToneSet t = Data.SettingsData.TwoToneSet;
    pack::UnpackRecord<TwoToneOptionsRecord>(imap::kTwoToneOptions, t);
    pack::UnpackUsedRecords<TwoToneCodeRecord>(t.Codes, imap::kTwoToneBitmap, imap::TwoToneCodeAddr);
    Data.SettingsData.TwoToneSet = t;
    pack::UnpackUsedRecords<TwoToneDecodeRecord>(Data.TwoToneDecode, imap::kTwoToneDecodeBitmap, imap::TwoToneDecodeAddr);
}

void SetCommDataByDTMF() {
    // Packs the options, the four special strings and the sixteen codes, in that order. When area
    // flag 6 asks for it, marks 80 bytes from the options and 256 bytes from code 0, which is
    // sixteen 16-byte strings.
    pack::RunPacker("SetCommDataByDTMF", [] {
        const DTMFSet& d = Data.SettingsData.DTMFSet;
        pack::PackRecord<DtmfOptionsRecord>(imap::kDtmfOptions, d);
        for (int s = 0; s < 4; ++s) PutDigitString(imap::DtmfSpecialAddr(s), *Specials(d)[size_t(s)]);
        for (int i = 0; i < 16; ++i) PutDigitString(imap::DtmfCodeAddr(i), d.Codes[size_t(i)]);
        if (ShouldMarkArea(EpmAreaFlags[6])) {
            MarkTouchedBlocks(imap::kDtmfOptions, 80);
            MarkTouchedBlocks(imap::DtmfCodeAddr(0), 256);
        }
    });
}

void GetDTMFFromCommData() {
    // Works on a copy that is written back only after the options and all twenty digit strings
    // have been read.
    DTMFSet d = Data.SettingsData.DTMFSet;
    pack::UnpackRecord<DtmfOptionsRecord>(imap::kDtmfOptions, d);
    for (int s = 0; s < 4; ++s) GetDigitString(imap::DtmfSpecialAddr(s), *Specials(d)[size_t(s)]);
    for (int i = 0; i < 16; ++i) GetDigitString(imap::DtmfCodeAddr(i), d.Codes[size_t(i)]);
    Data.SettingsData.DTMFSet = d;
}
