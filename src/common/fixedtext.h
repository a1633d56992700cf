#pragma once
// A fixed-length text field: always exactly N characters. Assigning a shorter
// text pads it with spaces, a longer one is cut to N characters. The text is
// held as Unicode; it becomes bytes only at a boundary (data file, radio
// image, list file), each with its own code page.
#include <QString>
#include <QStringView>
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
        return reinterpret_cast<char16_t*>(text_.data());
    }

    // The whole field, padding and NULs included.
    const QString& raw() const { return text_; }
    operator const QString&() const { return text_; }  // NOLINT
    QChar at(int i) const { return text_.at(i); }

    bool operator==(const FixedText& o) const { return SameStorage(o) || text_ == o.text_; }
    bool operator!=(const FixedText& o) const { return !(*this == o); }

private:
    // Every field holds exactly N characters, so the same first character
    // means the same text.
    bool SameStorage(const FixedText& o) const { return text_.constData() == o.text_.constData(); }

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
