#pragma once
// A fixed-length text field: always exactly N characters. Assigning a shorter
// text pads it with spaces, a longer one is cut to N characters. The text is
// held as Unicode; it becomes bytes only at a boundary (data file, radio
// image, list file), each with its own code page.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <utility>

namespace fixedtext_detail {

// N spaces and a closing NUL, shared by every blank field of length N.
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
public:
    static constexpr int kLength = N;

    // A blank field refers to the shared spaces instead of owning a copy, so
    // creating, copying and dropping blank records allocates nothing and
    // touches no reference count. Changing the text detaches as usual.
    FixedText() : text_(QString::fromRawData(reinterpret_cast<const QChar*>(fixedtext_detail::kSpaces<N>.text), N)) {}
    FixedText(const QString& s) { assign(s); }  // NOLINT: behaves as a string
    FixedText(QString&& s) { assign(std::move(s)); }  // NOLINT
    FixedText(const char* s) { assign(QString::fromUtf8(s)); }  // NOLINT
    FixedText(const FixedText&) = default;
    FixedText(FixedText&&) noexcept = default;

    // Fields that already share their storage (two blank fields, or a copy
    // and its original) are left alone: no reference count is touched.
    FixedText& operator=(const FixedText& o) {
        if (!SameStorage(o)) text_ = o.text_;
        return *this;
    }
    FixedText& operator=(FixedText&&) noexcept = default;

    FixedText& operator=(const QString& s) {
        assign(s);
        return *this;
    }
    FixedText& operator=(QString&& s) {
        assign(std::move(s));
        return *this;
    }
    FixedText& operator=(const char* s) {
        assign(QString::fromUtf8(s));
        return *this;
    }

    // The field's N characters, to be overwritten in place. A field that
    // holds its storage alone keeps it, so that reading a data set over an
    // old one allocates nothing; a shared or blank one gets storage of its
    // own first.
    char16_t* overwrite() {
        if (!text_.isDetached() || text_.size() != N) text_ = QString(N, Qt::Uninitialized);
        // Held alone: writing through the constant data changes nothing else.
        return const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text_.constData()));
    }

    // The whole field, padding and NULs included.
    const QString& raw() const { return text_; }
    operator const QString&() const { return text_; }  // NOLINT
    QChar at(int i) const { return text_.at(i); }

    // The same characters, exactly as QString compares them.
    bool operator==(const FixedText& o) const { return SameStorage(o) || SameChars(o); }
    bool operator!=(const FixedText& o) const { return !(*this == o); }

private:
    // Every field holds exactly N characters, so the same first character
    // means the same text.
    bool SameStorage(const FixedText& o) const { return text_.constData() == o.text_.constData(); }
    // Compared inline over the field's known length.
    bool SameChars(const FixedText& o) const {
        if (text_.size() != N || o.text_.size() != N) return text_ == o.text_;
        const char* a = reinterpret_cast<const char*>(text_.constData());
        const char* b = reinterpret_cast<const char*>(o.text_.constData());
        size_t n = N * sizeof(QChar);
        for (; n >= 8; n -= 8, a += 8, b += 8) {
            uint64_t x, y;
            std::memcpy(&x, a, 8);
            std::memcpy(&y, b, 8);
            if (x != y) return false;
        }
        return std::memcmp(a, b, n) == 0;
    }

    void assign(const QString& s) {
        if (s.size() >= N) {
            text_ = s.left(N);
        } else {
            text_ = s;
            text_.append(QStringView(fixedtext_detail::kSpaces<N>.text, N - s.size()));
        }
    }
    // A text that already has the field's length is taken over as it is.
    void assign(QString&& s) {
        if (s.size() == N)
            text_ = std::move(s);
        else
            assign(static_cast<const QString&>(s));
    }
    QString text_;
};
