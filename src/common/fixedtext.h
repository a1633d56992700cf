#pragma once
// A fixed-length text field: always exactly N characters. Assigning a shorter
// text pads it with spaces, a longer one is cut to N characters. The text is
// held as Unicode; it becomes bytes only at a boundary (data file, radio
// image, list file), each with its own code page.
#include <QString>

template <int N>
class FixedText {
public:
    static constexpr int kLength = N;

    FixedText() : text_(N, QLatin1Char(' ')) {}
    FixedText(const QString& s) { assign(s); }  // NOLINT: behaves as a string
    FixedText(const char* s) { assign(QString::fromUtf8(s)); }  // NOLINT

    FixedText& operator=(const QString& s) {
        assign(s);
        return *this;
    }
    FixedText& operator=(const char* s) {
        assign(QString::fromUtf8(s));
        return *this;
    }

    // The whole field, padding and NULs included.
    const QString& raw() const { return text_; }
    operator const QString&() const { return text_; }  // NOLINT
    QChar at(int i) const { return text_.at(i); }

    bool operator==(const FixedText& o) const { return text_ == o.text_; }
    bool operator!=(const FixedText& o) const { return text_ != o.text_; }

private:
    void assign(const QString& s) {
        if (s.size() >= N) {
            text_ = s.left(N);
        } else {
            text_ = s;
            text_.append(QString(N - s.size(), QLatin1Char(' ')));
        }
    }
    QString text_;
};
