#include "platform/codepage.h"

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

bool IsCpLeadByte(unsigned char b, int codePage) {
    if (codePage == 936 || codePage == 950) return b >= 0x81 && b <= 0xFE;
    return false;
}

namespace {
bool IsAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}
bool IsAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

QByteArray EncodeCp(const QString& text, int codePage) {
    if (text.isEmpty()) return {};
    if (codePage == 65001) return text.toUtf8();
    // Every supported code page keeps ASCII as it is.
    if (IsAscii(text)) return text.toLatin1();
    std::lock_guard<std::mutex> g(Conv().lock);
    iconv_t cd = Get(true, codePage);
    QByteArray out;
    if (cd == reinterpret_cast<iconv_t>(-1)) return text.toLatin1();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.reserve(text.size() * 2);
    {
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

QString DecodeCp(const QByteArray& bytes, int codePage) {
    if (bytes.isEmpty()) return {};
    if (codePage == 65001) return QString::fromUtf8(bytes);
    if (IsAscii(bytes)) return QString::fromLatin1(bytes);
    std::lock_guard<std::mutex> g(Conv().lock);
    iconv_t cd = Get(false, codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(bytes);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::vector<char16_t> out;
    out.reserve(static_cast<size_t>(bytes.size()));
    const char* p = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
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
            // EILSEQ or EINVAL (a lead byte at the end): replace one byte.
            out.push_back(char16_t(0xFFFD));
            ++p;
            --left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return QString(reinterpret_cast<const QChar*>(out.data()), static_cast<qsizetype>(out.size()));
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
