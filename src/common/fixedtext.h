#pragma once
// A fixed-length text field: always exactly N characters. Assigning a shorter
// text pads it with spaces, a longer one is cut to N characters. The text is
// held as Unicode; it becomes bytes only at a boundary (data file, radio
// image, list file), each with its own code page.
//
// The characters live in the field itself, so a record with texts is one
// block of plain memory: copying, comparing and reading a table of records
// touches no heap and no reference count.
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstring>

namespace fixedtext_detail {

// N spaces and a closing NUL.
template <int N>
struct Spaces {
    char16_t text[N + 1];
    constexpr Spaces() : text{} {
        for (int i = 0; i < N; ++i) text[i] = u' ';
    }
};

template <int N>
inline constexpr Spaces<N> kSpaces{};

}  // namespace fixedtext_detail

template <int N>
class FixedText {
    static_assert(N > 0);

public:
    static constexpr int kLength = N;

    FixedText() { std::memcpy(text_, fixedtext_detail::kSpaces<N>.text, sizeof text_); }
    FixedText(QStringView s) { assign(s); }              // NOLINT: behaves as a string
    FixedText(const QString& s) { assign(QStringView(s)); }  // NOLINT
    FixedText(const char* s) { assign(QString::fromUtf8(s)); }  // NOLINT
    FixedText(const FixedText&) = default;
    FixedText& operator=(const FixedText&) = default;

    FixedText& operator=(QStringView s) {
        assign(s);
        return *this;
    }
    FixedText& operator=(const QString& s) {
        assign(QStringView(s));
        return *this;
    }
    FixedText& operator=(const char* s) {
        assign(QString::fromUtf8(s));
        return *this;
    }

    // The field's N characters, to be overwritten in place.
    char16_t* overwrite() { return text_; }

    // The whole field, padding and NULs included: as a new string, or as a
    // view that is valid while the field lives unchanged.
    QString raw() const { return QString(reinterpret_cast<const QChar*>(text_), N); }
    operator QString() const { return raw(); }  // NOLINT
    QStringView view() const { return QStringView(text_, N); }
    QChar at(int i) const { return QChar(text_[i]); }

    bool operator==(const FixedText& o) const { return std::memcmp(text_, o.text_, sizeof text_) == 0; }
    bool operator!=(const FixedText& o) const { return !(*this == o); }

private:
    void assign(QStringView s) {
        const qsizetype n = std::min<qsizetype>(s.size(), N);
        // Moved, not copied: the text may be a view of this very field.
        if (n > 0) std::memmove(text_, s.utf16(), size_t(n) * sizeof(char16_t));
        std::memcpy(text_ + n, fixedtext_detail::kSpaces<N>.text, size_t(N - n) * sizeof(char16_t));
    }

    char16_t text_[N];
};
