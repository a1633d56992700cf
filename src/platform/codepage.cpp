#include "platform/codepage.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <vector>

namespace platform {
namespace {

const char* IconvName(int codePage) {
    switch (codePage) {
        case 936: return "CP936";
        case 950: return "CP950";
        case 65001: return "UTF-8";
        default: return "CP1252";
    }
}

// One converter per direction and code page, opened on first use.
struct Converters {
    std::mutex lock;
    iconv_t enc[3] = {reinterpret_cast<iconv_t>(-1), reinterpret_cast<iconv_t>(-1), reinterpret_cast<iconv_t>(-1)};
    iconv_t dec[3] = {reinterpret_cast<iconv_t>(-1), reinterpret_cast<iconv_t>(-1), reinterpret_cast<iconv_t>(-1)};
};

int Slot(int codePage) { return codePage == 936 ? 0 : codePage == 950 ? 1 : 2; }

Converters& Conv() {
    static Converters c;
    return c;
}

iconv_t Get(bool encode, int codePage) {
    Converters& c = Conv();
    iconv_t* arr = encode ? c.enc : c.dec;
    int s = Slot(codePage);
    if (arr[s] == reinterpret_cast<iconv_t>(-1)) {
        const char* cp = IconvName(codePage);
        arr[s] = encode ? iconv_open(cp, "UTF-16LE") : iconv_open("UTF-16LE", cp);
    }
    return arr[s];
}

}  // namespace

namespace {

bool IsUndefined1252(unsigned b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// The byte a character stands for on its own, outside what iconv maps: a
// kept undecodable byte, an undefined 1252 byte, the euro sign of 936. -1
// for every other character.
int KeptByte(char16_t c, int codePage) {
    if (IsRawByteChar(c)) return c - kRawByteBase;
    if (codePage == 1252 && IsUndefined1252(c)) return c;
    if (codePage == 936 && c == 0x20AC) return 0x80;
    return -1;
}

// The character for a byte that iconv cannot decode where it stands.
char16_t UndecodedByte(unsigned char b, int codePage) {
    if (codePage == 1252 && IsUndefined1252(b)) return b;
    if (codePage == 936 && b == 0x80) return 0x20AC;
    if (b < 0x80) return b;  // never happens: ASCII always decodes
    return char16_t(kRawByteBase + b);
}

bool HasKeptByte(const QString& text, int codePage) {
    for (QChar c : text)
        if (KeptByte(c.unicode(), codePage) >= 0) return true;
    return false;
}

}  // namespace

bool IsCpLeadByte(unsigned char b, int codePage) {
    if (codePage == 936 || codePage == 950) return b >= 0x81 && b <= 0xFE;
    return false;
}

namespace {

// The conversion through iconv, one whole text at a time. Every other path
// gives exactly what these two give.
QByteArray IconvEncode(const QString& text, int codePage) {
    std::lock_guard<std::mutex> g(Conv().lock);
    iconv_t cd = Get(true, codePage);
    QByteArray out;
    if (cd == reinterpret_cast<iconv_t>(-1)) return text.toLatin1();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.reserve(text.size() * 2);
    if (!HasKeptByte(text, codePage)) {
        // The whole text in one call; only text with an unmappable character
        // takes the slower path below.
        QByteArray whole(text.size() * 4 + 8, Qt::Uninitialized);
        char* ip = const_cast<char*>(reinterpret_cast<const char*>(text.utf16()));
        size_t il = static_cast<size_t>(text.size()) * 2;
        char* op = whole.data();
        size_t ol = static_cast<size_t>(whole.size());
        if (iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && il == 0) {
            whole.truncate(static_cast<int>(op - whole.data()));
            return whole;
        }
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Convert one character (one or two UTF-16 units) at a time, so that an
    // unmappable character becomes '?' and the rest goes on.
    const char16_t* u = reinterpret_cast<const char16_t*>(text.utf16());
    const int n = text.size();
    for (int i = 0; i < n;) {
        if (const int kept = KeptByte(u[i], codePage); kept >= 0) {
            out.append(char(kept));
            ++i;
            continue;
        }
        int units = (QChar::isHighSurrogate(u[i]) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) ? 2 : 1;
        char16_t src[2] = {u[i], units == 2 ? u[i + 1] : char16_t(0)};
        char* ip = reinterpret_cast<char*>(src);
        size_t il = static_cast<size_t>(units) * 2;
        char dst[8];
        char* op = dst;
        size_t ol = sizeof(dst);
        size_t r = iconv(cd, &ip, &il, &op, &ol);
        if (r == static_cast<size_t>(-1) || op == dst) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out.append('?');
        } else {
            out.append(dst, static_cast<int>(op - dst));
        }
        i += units;
    }
    return out;
}

QString IconvDecode(const char* data, qsizetype size, int codePage) {
    std::lock_guard<std::mutex> g(Conv().lock);
    iconv_t cd = Get(false, codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(data, size);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::vector<char16_t> out;
    out.reserve(static_cast<size_t>(size));
    const char* p = data;
    size_t left = static_cast<size_t>(size);
    while (left > 0) {
        char16_t buf[256];
        char* ip = const_cast<char*>(p);
        size_t il = left;
        char* op = reinterpret_cast<char*>(buf);
        size_t ol = sizeof(buf);
        size_t r = iconv(cd, &ip, &il, &op, &ol);
        size_t produced = static_cast<size_t>(op - reinterpret_cast<char*>(buf)) / 2;
        out.insert(out.end(), buf, buf + produced);
        size_t consumed = left - il;
        p += consumed;
        left = il;
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a lead byte at the end): keep one byte.
            out.push_back(UndecodedByte(static_cast<unsigned char>(*p), codePage));
            ++p;
            --left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return QString(reinterpret_cast<const QChar*>(out.data()), static_cast<qsizetype>(out.size()));
}

// Lookup tables in front of iconv. The three code pages are stateless, so a
// text converts as the concatenation of its characters (or byte sequences)
// converted one by one; each table entry is what iconv gives for that one
// character or sequence, filled in on first use. Anything that is not a plain
// one-to-one conversion is marked kSlow, and a text holding it goes through
// iconv as a whole, so the tables never change a result.
constexpr uint32_t kUnknown = 0;
constexpr uint32_t kSlow = 1;
constexpr uint32_t kOne = 0x10000;      // encodes to one byte (low 8 bits)
constexpr uint32_t kTwo = 0x20000;      // encodes to two bytes (lead in bits 8-15)
constexpr uint32_t kChar = CpDecoder::kDecodedChar;  // decodes to one UTF-16 unit (low 16 bits)
constexpr uint32_t kLead = 0x80000;     // a byte that needs a second byte
constexpr uint32_t kBadByte = 0x100000; // one byte kept as it is (UndecodedByte)

struct FastTables {
    std::atomic<uint32_t> enc[0x10000];
    std::atomic<uint32_t> single[0x100];
    std::atomic<uint32_t> pair[0x10000];  // lead byte * 256 + trail byte
    // The decoder's fast path: the unit of each pair learnt to be a plain
    // character, 0 for every other pair. Half the size of pair, so more of
    // it stays in the cache.
    // Indexed by the two bytes as one little-endian word (trail byte * 256
    // + lead byte), which is how the decoder loads them.
    std::atomic<uint16_t> pairUnit[0x10000];
};

// The tables of each code page, made on first use; each lives for the whole
// run. Looked up once per text, so the lookup is one load.
std::atomic<FastTables*> AllTables[3];

[[gnu::noinline]] FastTables& MakeTables(int slot) {
    auto* made = new FastTables();
    FastTables* none = nullptr;
    if (!AllTables[slot].compare_exchange_strong(none, made, std::memory_order_acq_rel)) {
        delete made;  // another thread was first
        return *none;
    }
    return *made;
}

FastTables& Tables(int slot) {
    FastTables* t = AllTables[slot].load(std::memory_order_acquire);
    return t ? *t : MakeTables(slot);
}

// What iconv makes of one BMP character on its own.
uint32_t ProbeEncode(char16_t c, int codePage) {
    if (const int kept = KeptByte(c, codePage); kept >= 0) return kOne | uint32_t(kept);
    if (QChar::isSurrogate(c)) return kSlow;
    std::lock_guard<std::mutex> g(Conv().lock);
    iconv_t cd = Get(true, codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return kSlow;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char16_t src = c;
    char* ip = reinterpret_cast<char*>(&src);
    size_t il = 2;
    unsigned char dst[8];
    char* op = reinterpret_cast<char*>(dst);
    size_t ol = sizeof(dst);
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    const size_t len = static_cast<size_t>(op - reinterpret_cast<char*>(dst));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (r == static_cast<size_t>(-1) || il != 0) return kSlow;
    if (len == 1) return kOne | dst[0];
    if (len == 2) return kTwo | uint32_t(dst[0]) << 8 | dst[1];
    return kSlow;
}

// What iconv makes of the bytes on their own: one UTF-16 unit from all of
// them, a lead byte waiting for more (single bytes only), or an invalid
// sequence that nothing of was consumed.
uint32_t ProbeDecode(const unsigned char* bytes, size_t n, int codePage) {
    std::lock_guard<std::mutex> g(Conv().lock);
    iconv_t cd = Get(false, codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return kSlow;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* ip = const_cast<char*>(reinterpret_cast<const char*>(bytes));
    size_t il = n;
    char16_t dst[4];
    char* op = reinterpret_cast<char*>(dst);
    size_t ol = sizeof(dst);
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    const int err = errno;
    const size_t units = static_cast<size_t>(op - reinterpret_cast<char*>(dst)) / 2;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (r != static_cast<size_t>(-1)) return il == 0 && units == 1 ? kChar | dst[0] : kSlow;
    if (units != 0 || il != n) return kSlow;
    if (err == EINVAL && n == 1) return kLead;
    if (err == EILSEQ) return kBadByte;
    return kSlow;
}

uint32_t EncodeEntry(FastTables& t, char16_t c, int codePage) {
    uint32_t e = t.enc[c].load(std::memory_order_relaxed);
    if (e == kUnknown) {
        e = ProbeEncode(c, codePage);
        t.enc[c].store(e, std::memory_order_relaxed);
    }
    return e;
}

uint32_t SingleEntry(FastTables& t, unsigned char b, int codePage) {
    uint32_t e = t.single[b].load(std::memory_order_relaxed);
    if (e == kUnknown) {
        e = ProbeDecode(&b, 1, codePage);
        t.single[b].store(e, std::memory_order_relaxed);
    }
    return e;
}

uint32_t PairEntry(FastTables& t, unsigned char lead, unsigned char trail, int codePage) {
    const unsigned idx = unsigned(lead) << 8 | trail;
    uint32_t e = t.pair[idx].load(std::memory_order_relaxed);
    if (e == kUnknown) {
        const unsigned char b[2] = {lead, trail};
        e = ProbeDecode(b, 2, codePage);
        if (e == kLead) e = kSlow;
        t.pair[idx].store(e, std::memory_order_relaxed);
    }
    return e;
}

bool IsAsciiView(QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool IsAsciiBytes(const char* p, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}

// Appends the encoding of text through the tables; false (out unchanged)
// when a character needs iconv's own handling.
bool TableEncode(QStringView text, int codePage, QByteArray& out) {
    FastTables& t = Tables(Slot(codePage));
    const qsizetype start = out.size();
    out.resize(start + text.size() * 2);
    char* o = out.data() + start;
    for (QChar qc : text) {
        const uint32_t e = EncodeEntry(t, qc.unicode(), codePage);
        if (e & kOne) {
            *o++ = static_cast<char>(e & 0xFF);
        } else if (e & kTwo) {
            *o++ = static_cast<char>((e >> 8) & 0xFF);
            *o++ = static_cast<char>(e & 0xFF);
        } else {
            out.truncate(start);
            return false;
        }
    }
    out.truncate(o - out.constData());
    return true;
}

// The two bytes at p as pairUnit's index.
inline unsigned PairWord(const unsigned char* p) { return unsigned(p[1]) << 8 | p[0]; }

// One character decoded through the tables in full, learning what they do
// not know yet: the bytes it took, or -1 when it needs iconv's own handling.
[[gnu::noinline]] qsizetype DecodeStep(FastTables& t, const unsigned char* p, const unsigned char* end,
                                       int codePage, char16_t& unit) {
    const uint32_t s = SingleEntry(t, p[0], codePage);
    if (s & kChar) {
        unit = char16_t(s & 0xFFFF);
        return 1;
    }
    if (s & kLead) {
        const uint32_t e = p + 1 < end ? PairEntry(t, p[0], p[1], codePage) : kBadByte;
        if (e & kChar) {
            t.pairUnit[PairWord(p)].store(uint16_t(e & 0xFFFF), std::memory_order_relaxed);
            unit = char16_t(e & 0xFFFF);
            return 2;
        }
        if (e & kBadByte) {
            unit = UndecodedByte(p[0], codePage);
            return 1;
        }
        return -1;
    }
    if (s & kBadByte) {
        unit = UndecodedByte(p[0], codePage);
        return 1;
    }
    return -1;
}

// Decodes through the tables into out (room for size units), learning what
// they do not know yet; the count of units, or -1 when a sequence needs
// iconv's own handling.
qsizetype TableDecode(const char* data, qsizetype size, int codePage, char16_t* out) {
    const CpDecoder known(codePage);
    FastTables& t = Tables(Slot(codePage));
    char16_t* o = out;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* const end = p + size;
    // What the tables know, then each first sight and invalid byte the long way.
    while ((p = known.Known(p, end, o)) < end) {
        char16_t unit = 0;
        const qsizetype step = DecodeStep(t, p, end, codePage, unit);
        if (step < 0) return -1;
        *o++ = unit;
        p += step;
    }
    return o - out;
}

QString Padded(QString s, qsizetype width) {
    if (s.size() < width) s.resize(width, QLatin1Char(' '));
    return s;
}

}  // namespace

QByteArray EncodeCp(const QString& text, int codePage) {
    if (text.isEmpty()) return {};
    if (codePage == 65001) return text.toUtf8();
    // Every supported code page keeps ASCII as it is.
    if (IsAsciiView(text)) return text.toLatin1();
    QByteArray out;
    if (TableEncode(text, codePage, out)) return out;
    return IconvEncode(text, codePage);
}

void AppendEncodedCp(QByteArray& out, QStringView text, int codePage) {
    if (text.isEmpty()) return;
    if (codePage != 65001) {
        if (IsAsciiView(text)) {
            const qsizetype start = out.size();
            out.resize(start + text.size());
            char* o = out.data() + start;
            for (QChar c : text) *o++ = static_cast<char>(c.unicode());
            return;
        }
        if (TableEncode(text, codePage, out)) return;
    }
    out.append(EncodeCp(text.toString(), codePage));
}

CpDecoder::CpDecoder(int codePage) : codePage_(codePage) {
    if (codePage == 65001) return;
    FastTables& t = Tables(Slot(codePage));
    single_ = t.single;
    pairUnit_ = t.pairUnit;
}

qsizetype DecodeCpInto(const char* data, qsizetype size, int codePage, char16_t* out) {
    if (size <= 0) return 0;
    return codePage == 65001 ? -1 : TableDecode(data, size, codePage, out);
}

QString DecodeCpPadded(const char* data, qsizetype size, int codePage, qsizetype width) {
    if (size <= 0) return width > 0 ? QString(width, QLatin1Char(' ')) : QString();
    if (codePage == 65001) return Padded(QString::fromUtf8(data, size), width);
    // Text, padding included, is built in one allocation.
    if (IsAsciiBytes(data, size)) {
        QString s(std::max(size, width), Qt::Uninitialized);
        QChar* o = s.data();
        for (qsizetype i = 0; i < size; ++i) o[i] = QLatin1Char(data[i]);
        for (qsizetype i = size; i < width; ++i) o[i] = QLatin1Char(' ');
        return s;
    }
    char16_t stack[256];
    std::vector<char16_t> heap;
    char16_t* buf = stack;
    if (size > qsizetype(std::size(stack))) {
        heap.resize(static_cast<size_t>(size));
        buf = heap.data();
    }
    const qsizetype n = TableDecode(data, size, codePage, buf);
    if (n < 0) return Padded(IconvDecode(data, size, codePage), width);
    QString s(std::max(n, width), Qt::Uninitialized);
    QChar* o = s.data();
    std::copy(buf, buf + n, reinterpret_cast<char16_t*>(o));
    for (qsizetype i = n; i < width; ++i) o[i] = QLatin1Char(' ');
    return s;
}

QString DecodeCp(const char* data, qsizetype size, int codePage) {
    return DecodeCpPadded(data, size, codePage, 0);
}

QString DecodeCp(const QByteArray& bytes, int codePage) {
    return DecodeCp(bytes.constData(), bytes.size(), codePage);
}

bool CanEncodeCp(QStringView text, int codePage) {
    if (codePage == 65001 || IsAsciiView(text)) return true;
    // Every character that has no place becomes one '?', and no character
    // that has one is written with a '?' byte (no trail byte of 936 or 950 is
    // 0x3F), so the text is held whole when the '?' count does not grow.
    QByteArray bytes;
    AppendEncodedCp(bytes, text, codePage);
    return bytes.count('?') == text.count(QLatin1Char('?'));
}

int CpByteLength(const QString& text, int codePage) { return EncodeCp(text, codePage).size(); }

QString CpLeftChars(const QString& text, int maxBytes, int codePage) {
    if (maxBytes <= 0) return {};
    int bytes = 0;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        int units = (text.at(i).isHighSurrogate() && i + 1 < n) ? 2 : 1;
        int len = EncodeCp(text.mid(i, units), codePage).size();
        if (bytes + len > maxBytes) break;
        bytes += len;
        i += units;
    }
    return text.left(i);
}

}  // namespace platform
