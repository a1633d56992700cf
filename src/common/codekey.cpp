#include "common/codekey.h"

#include <vector>

#include "common/formatters.h"
#include "common/textnum.h"

namespace {
// The salt: the seconds of a fixed time of day and a fixed word.
constexpr int kSaltSeconds = 18;  // of "07:42:18"
const char* const kSaltWord = "LKWAjoe";
}  // namespace

QString GetCodeKeyText(int32_t value) {
    const long low = static_cast<long>(static_cast<uint32_t>(value) & 0xFFFFu);
    const QString text = HexPad(low, 4) + HexPad(kSaltSeconds, 2) + QLatin1String(kSaltWord);
    return EncodeKeyMatrix(text, static_cast<int>(text.size()));
}

bool WrapMatrixBit(int& diagonal, int& row, int& bit, int bitLimit) {
    --diagonal;
    if (diagonal < 0) return false;
    row = diagonal - bitLimit;
    if (row >= 0) {
        bit = bitLimit;
    } else {
        row = 0;
        bit = diagonal;
    }
    return true;
}

bool NextMatrixBit(int& row, int& bit, int rowLimit, int bitLimit) {
    int diagonal = row + bit;
    --bit;
    if (bit >= 0) {
        ++row;
        if (row <= rowLimit) return true;
    }
    return WrapMatrixBit(diagonal, row, bit, bitLimit);
}

QString EncodeKeyMatrix(const QString& text, int n) {
    const QString s = RTrimNul(text);
    if (n < 0 || s.size() != n) return QString();
    // Interleave the halves: s1 s(1+h) s2 s(2+h) ... and the odd last one.
    const int h = n / 2;
    QString t;
    t.reserve(n);
    for (int i = 0; i < h; ++i) {
        t.append(s.at(i));
        t.append(s.at(i + h));
    }
    if (n % 2 != 0) t.append(s.at(n - 1));

    std::vector<uint8_t> rows(static_cast<size_t>(n) + 2, 0);
    uint32_t sum = 0;
    for (int i = 0; i < n; ++i) {
        const auto code = static_cast<uint8_t>(t.at(i).toLatin1());
        rows[static_cast<size_t>(i)] = code;
        sum += code;
    }
    rows[static_cast<size_t>(n)] = static_cast<uint8_t>(sum % 256);
    rows[static_cast<size_t>(n) + 1] = static_cast<uint8_t>((sum / 256) % 256);

    // Read the bits from row n + 1, bit 7, along the anti-diagonals; bit k
    // read goes to bit k mod 8 of output byte k / 8.
    std::vector<uint8_t> out(rows.size(), 0);
    const int rowLimit = n + 1;
    constexpr int bitLimit = 7;
    int row = rowLimit, bit = bitLimit;
    for (size_t k = 0;; ++k) {
        if ((rows[static_cast<size_t>(row)] >> bit) & 1u) out[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
        if (!NextMatrixBit(row, bit, rowLimit, bitLimit)) break;
    }

    QString hex;
    hex.reserve(static_cast<qsizetype>(out.size()) * 2);
    for (const uint8_t b : out) hex += HexPad(b, 2);
    return hex;
}
