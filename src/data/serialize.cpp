#include "data/serialize.h"

namespace recordio {

void ByteWriter::PutText(const QString& text, int n) {
    // Trailing spaces are padding: drop them, encode, cut at a character
    // boundary, and pad back to the field width with spaces.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    const QStringView body = QStringView(text).left(end);
    const qsizetype start = out_.size();
    platform::AppendEncodedCp(out_, body, cp_);
    if (out_.size() - start > n) {
        out_.truncate(start);
        QByteArray enc = platform::EncodeCp(platform::CpLeftChars(body.toString(), n, cp_), cp_);
        if (enc.size() > n) enc.truncate(n);  // never write past the field
        out_.append(enc);
    }
    out_.append(n - (out_.size() - start), ' ');
}

void ByteWriter::operator()(const QByteArray& a) {
    if (a.isNull()) {
        (*this)(int16_t(0));
        return;
    }
    (*this)(int16_t(1));
    (*this)(static_cast<int32_t>(a.size()));
    (*this)(int32_t(0));  // lower bound
    out_.append(a);
}

bool ByteReader::seek(qsizetype pos) {
    if (pos < 0 || pos > size_) {
        ok_ = false;
        return false;
    }
    pos_ = pos;
    return ok_;
}

void ByteReader::operator()(QByteArray& a) {
    int16_t dims = 0;
    (*this)(dims);
    if (!ok_) return;
    if (dims == 0) {
        a = QByteArray();
        return;
    }
    if (dims != 1) {  // the only dynamic array is a plain byte list
        ok_ = false;
        return;
    }
    int32_t count = 0;
    int32_t lower = 0;
    (*this)(count);
    (*this)(lower);
    if (!ok_ || count < 0 || !Need(count)) {
        ok_ = false;
        return;
    }
    a = QByteArray(data_ + pos_, count);
    if (a.isNull()) a = QByteArray("");
    pos_ += count;
}

}  // namespace recordio
