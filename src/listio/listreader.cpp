/*
 * ByteStream reads the device in 64 KB chunks under a byte limit, and both readers pull bytes from
 * it. ListLineReader gathers the raw bytes of one CSV line, quotes included, and tracks quote
 * state only to decide where the line ends. ListFieldReader takes single fields of index and
 * download files. Both decode only after a whole line or field is gathered. Failure is sticky:
 * once failed_ is set, Fill refuses, so every later Peek gives -1 and the readers stop.
 */
#include "listio/listreader.h"

#include <QIODevice>
#include <algorithm>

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
    // One byte more than the limit allows shows a device that holds more.
    buf_ = dev_.read(std::min(kChunk, left_ + 1));
    pos_ = 0;
    if (buf_.size() > left_) {
        buf_.clear();
        failed_ = true;
        return false;
    }
    left_ -= buf_.size();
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
    // The cast to unsigned char keeps bytes above 127 positive, so they are not mistaken for the
    // -1 end.
    return static_cast<unsigned char>(buf_[pos_]);
}

int ByteStream::Get() {
    const int c = Peek();
    if (c >= 0) ++pos_;
    return c;
}

std::optional<QString> ListLineReader::Next() {
    // A final line without a line end is still returned; only a stream with no bytes left gives
    // nullopt.
    if (in_.AtEnd()) return std::nullopt;
    QByteArray line;
    bool fieldStart = true;  // nothing but blanks read of the current field
    bool quoted = false;     // inside the quotes that opened the current field
    for (;;) {
        const int c = in_.Get();
        if (c < 0) {
            // A quoted field that is never closed: a cut or damaged file.
            if (quoted) {
                in_.Fail();
                return std::nullopt;
            }
            break;
        }
        if (quoted) {
            if (c == '"') {
                // A doubled quote stays inside the quoted field, and both quote bytes are kept in
                // the line for the CSV splitter to undo.
                if (in_.Peek() == '"') {
                    line += static_cast<char>(in_.Get());
                } else {
                    quoted = false;
                }
            }
        } else if (c == kLF) {
            break;
        } else if (c == kCR) {
            // CR LF counts as one line end; without this peek, the LF would yield an extra empty
            // line.
            if (in_.Peek() == kLF) in_.Get();
            break;
        } else if (c == ',') {
            fieldStart = true;
        } else if (c == '"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else if (c != ' ' && c != '\t') {
            fieldStart = false;
        }
        line += static_cast<char>(c);
        // The limit counts line ends inside quoted fields too, so a quote that is never closed
        // cannot swallow the file.
        if (line.size() > kMaxListLineBytes) {
            in_.Fail();
            return std::nullopt;
        }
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
    auto tooLong = [&] {
        if (field.size() <= kMaxListLineBytes) return false;
        in_.Fail();
        return true;
    };
    if (in_.Peek() == '"') {
        in_.Get();
        // A quoted field ends at the first quote, and doubled quotes are not undone. The end of
        // the file also ends it, without an error.
        for (int c = in_.Get(); c >= 0 && c != '"'; c = in_.Get()) {
            field += static_cast<char>(c);
            if (tooLong()) return std::nullopt;
        }
        // Whatever stands after the closing quote, up to the separator, is dropped.
        SkipSeparator();
        return DecodeListText(field);
    }
    for (;;) {
        const int c = in_.Peek();
        if (c < 0 || c == ',' || c == kCR || c == kLF) break;
        field += static_cast<char>(in_.Get());
        if (tooLong()) return std::nullopt;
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
    // A non-numeric text that fits is read as 0.
    return v.value_or(0);
}
