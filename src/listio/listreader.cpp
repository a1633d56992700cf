#include "listio/listreader.h"

#include <QIODevice>

#include "listio/csvline.h"
#include "platform/codepage.h"
#include "platform/locale.h"

namespace {
constexpr qint64 kChunk = 64 * 1024;
constexpr int kCR = '\r';
constexpr int kLF = '\n';
}  // namespace

QString DecodeListText(const QByteArray& bytes) {
    return platform::DecodeCp(bytes, platform::SystemAnsiCodePage());
}

QByteArray EncodeListText(const QString& text) { return platform::EncodeCp(text, platform::SystemAnsiCodePage()); }

bool ByteStream::Fill() {
    if (failed_) return false;
    buf_ = dev_.read(kChunk);
    pos_ = 0;
    if (buf_.isEmpty()) {
        // An empty read at the end of the file is its end; anywhere else an
        // error.
        if (!dev_.atEnd()) failed_ = true;
        return false;
    }
    return true;
}

int ByteStream::Peek() {
    if (pos_ >= buf_.size() && !Fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_]);
}

int ByteStream::Get() {
    const int c = Peek();
    if (c >= 0) ++pos_;
    return c;
}

std::optional<QString> ListLineReader::Next() {
    if (in_.AtEnd()) return std::nullopt;
    QByteArray line;
    for (;;) {
        const int c = in_.Get();
        if (c < 0 || c == kLF) break;
        if (c == kCR) {
            if (in_.Peek() == kLF) in_.Get();
            break;
        }
        line += static_cast<char>(c);
    }
    return DecodeListText(line);
}

void ListFieldReader::SkipSeparator() {
    // Drops whatever stands before the next comma or line end, and that
    // separator (CR LF counts as one).
    for (;;) {
        const int c = in_.Get();
        if (c < 0 || c == ',' || c == kLF) return;
        if (c == kCR) {
            if (in_.Peek() == kLF) in_.Get();
            return;
        }
    }
}

std::optional<QString> ListFieldReader::Next() {
    while (in_.Peek() == ' ' || in_.Peek() == '\t') in_.Get();
    if (in_.AtEnd()) return std::nullopt;
    QByteArray field;
    if (in_.Peek() == '"') {
        in_.Get();
        for (int c = in_.Get(); c >= 0 && c != '"'; c = in_.Get()) field += static_cast<char>(c);
        SkipSeparator();
        return DecodeListText(field);
    }
    for (;;) {
        const int c = in_.Peek();
        if (c < 0 || c == ',' || c == kCR || c == kLF) break;
        field += static_cast<char>(in_.Get());
    }
    SkipSeparator();
    while (!field.isEmpty() && (field.back() == ' ' || field.back() == '\t')) field.chop(1);
    return DecodeListText(field);
}

std::optional<int16_t> ListFieldReader::NextInt16(bool* outOfRange) {
    if (outOfRange) *outOfRange = false;
    const std::optional<QString> text = Next();
    if (!text) return std::nullopt;
    bool over = false;
    const std::optional<int16_t> v = ReadInt<int16_t>(*text, &over);
    if (over) {
        if (outOfRange) *outOfRange = true;
        return std::nullopt;
    }
    return v.value_or(0);
}
