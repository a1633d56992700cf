#pragma once
// Little-endian serialiser and deserialiser of every record in its data-file
// layout: the fields of `Fields(v)` in order, nothing between them. Integers
// are 2 bytes, Longs 4, Bytes 1, Doubles 8 (IEEE 754), a FixedText<N> N bytes
// in the code page given (the text cut at a character boundary to N bytes and
// padded with spaces). The one dynamic array (RecordAudio) is stored as a
// 2-byte dimension count, then per dimension its element count and lower
// bound (two Longs), then the bytes.
//
// Reading is bounds-checked: a record that needs more bytes than are left
// fails as a whole and leaves the destination unchanged.
#include <QByteArray>
#include <QtEndian>
#include <QString>
#include <array>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "common/fixedtext.h"
#include "platform/codepage.h"
#include "platform/locale.h"

namespace recordio {

// Sets a fixed-length field from n bytes in the code page, as DecodeCp and
// the field's own cut and padding would, decoding straight into the field's
// storage where it can.
template <int N>
void DecodeInto(FixedText<N>& field, const char* data, qsizetype n, const platform::CpDecoder& decoder) {
    // A byte never gives more than one unit: up to N bytes decode in place,
    // longer texts through a buffer, cut to the field.
    char16_t buf[256];
    if (n <= qsizetype(std::size(buf))) {
        char16_t* o = field.overwrite();
        std::memcpy(o, fixedtext_detail::kSpaces<N>.text, N * sizeof(char16_t));  // the padding
        const qsizetype got = decoder.Into(data, n, n <= N ? o : buf);
        if (got >= 0) {
            if (n > N) std::copy(buf, buf + std::min<qsizetype>(got, N), o);
            return;
        }
    }
    field = platform::DecodeCpPadded(data, n, decoder.codePage(), N);
}
template <int N>
void DecodeInto(FixedText<N>& field, const char* data, qsizetype n, int codePage) {
    DecodeInto(field, data, n, platform::CpDecoder(codePage));
}

template <class R, class V>
concept HasFields = requires(R& r, V& v) { r.Fields(v); };

// Appends records to a byte array.
class ByteWriter {
public:
    explicit ByteWriter(int codePage = platform::SystemAnsiCodePage()) : cp_(codePage) {}

    void operator()(const uint8_t& v) { out_.append(static_cast<char>(v)); }
    void operator()(const int16_t& v) { PutLE(static_cast<uint16_t>(v), 2); }
    void operator()(const int32_t& v) { PutLE(static_cast<uint32_t>(v), 4); }
    void operator()(const double& v) { PutLE(std::bit_cast<uint64_t>(v), 8); }
    template <int N>
    void operator()(const FixedText<N>& t) {
        PutText(t.raw(), N);
    }
    template <class T, size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& e : a) (*this)(e);
    }
    // A dynamic byte array: unallocated (null) arrays store no dimension.
    void operator()(const QByteArray& a);
    template <class R>
        requires HasFields<R, ByteWriter>
    void operator()(const R& r) {
        // Fields() only reads through this visitor.
        const_cast<R&>(r).Fields(*this);
    }

    // Raw bytes, as they are.
    void raw(const char* data, qsizetype n) { out_.append(QByteArrayView(data, n)); }
    void reserve(qsizetype n) { out_.reserve(n); }

    const QByteArray& bytes() const { return out_; }
    QByteArray take() { return std::move(out_); }

private:
    void PutLE(uint64_t v, int n) {
        char b[8];
        for (int i = 0; i < n; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        out_.append(QByteArrayView(b, n));
    }
    void PutText(const QString& text, int n);

    int cp_;
    QByteArray out_;
};

// Reads records from a byte range. Once a read runs past the end, the reader
// stays failed and fills nothing more.
class ByteReader {
public:
    ByteReader(const char* data, qsizetype size, int codePage = platform::SystemAnsiCodePage())
        : data_(data), size_(size < 0 ? 0 : size), decoder_(codePage) {}
    explicit ByteReader(const QByteArray& bytes, int codePage = platform::SystemAnsiCodePage())
        : ByteReader(bytes.constData(), bytes.size(), codePage) {}
    // The reader keeps a pointer into the bytes: a temporary would dangle.
    ByteReader(QByteArray&&, int = 0) = delete;

    bool ok() const { return ok_; }
    qsizetype pos() const { return pos_; }
    qsizetype remaining() const { return size_ - pos_; }
    // Moves to an absolute position; false (and failed) when outside the data.
    bool seek(qsizetype pos);

    void operator()(uint8_t& v) {
        if (Need(1)) v = static_cast<uint8_t>(data_[pos_++]);
    }
    void operator()(int16_t& v) {
        if (Need(2)) v = static_cast<int16_t>(GetLE<uint16_t>());
    }
    void operator()(int32_t& v) {
        if (Need(4)) v = static_cast<int32_t>(GetLE<uint32_t>());
    }
    void operator()(double& v) {
        if (Need(8)) v = std::bit_cast<double>(GetLE<uint64_t>());
    }
    template <int N>
    void operator()(FixedText<N>& t) {
        if (Need(N)) {
            DecodeInto(t, data_ + pos_, N, decoder_);
            pos_ += N;
        }
    }
    template <class T, size_t N>
    void operator()(std::array<T, N>& a) {
        for (T& e : a) (*this)(e);
    }
    // Bytes (reserved blocks above all) in one copy.
    template <size_t N>
    void operator()(std::array<uint8_t, N>& a) {
        if (Need(N)) {
            std::memcpy(a.data(), data_ + pos_, N);
            pos_ += N;
        }
    }
    void operator()(QByteArray& a);
    template <class R>
        requires HasFields<R, ByteReader>
    void operator()(R& r) {
        r.Fields(*this);
    }

    // Reads one whole record: on success out holds it; on failure out is
    // left as it was and the reader is failed.
    template <class R>
    bool read(R& out);

private:
    template <class R>
    bool ReadViaCopy(R& out) {
        R tmp = out;
        (*this)(tmp);
        if (!ok_) return false;
        out = std::move(tmp);
        return true;
    }

    bool Need(qsizetype n) {
        if (!ok_ || n > size_ - pos_) {
            ok_ = false;
            return false;
        }
        return true;
    }
    template <class U>
    U GetLE() {
        U v;
        std::memcpy(&v, data_ + pos_, sizeof v);
        pos_ += sizeof v;
        return qFromLittleEndian(v);
    }

    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    platform::CpDecoder decoder_;
    bool ok_ = true;
};

// Counts the bytes a record takes in the file, and whether that size depends
// on the record's contents (a dynamic array).
class SizeCounter {
public:
    void operator()(const uint8_t&) { n_ += 1; }
    void operator()(const int16_t&) { n_ += 2; }
    void operator()(const int32_t&) { n_ += 4; }
    void operator()(const double&) { n_ += 8; }
    template <int N>
    void operator()(const FixedText<N>&) {
        n_ += N;
    }
    template <class T, size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& e : a) (*this)(e);
    }
    void operator()(const QByteArray& a) {
        n_ += a.isNull() ? 2 : 2 + 8 + a.size();
        dynamic_ = true;
    }
    template <class R>
        requires HasFields<R, SizeCounter>
    void operator()(const R& r) {
        const_cast<R&>(r).Fields(*this);
    }
    qsizetype size() const { return n_; }
    // The size when it is the same for every record of the type, else -1.
    qsizetype fixedSize() const { return dynamic_ ? -1 : n_; }

private:
    qsizetype n_ = 0;
    bool dynamic_ = false;
};

template <class R>
qsizetype FixedRecordSize() {
    static const qsizetype size = [] {
        SizeCounter c;
        c(R());
        return c.fixedSize();
    }();
    return size;
}

template <class R>
bool ByteReader::read(R& out) {
    if (!ok_) return false;
    const qsizetype fixed = FixedRecordSize<R>();
    if (fixed < 0) return ReadViaCopy(out);
    // Every field of a fixed-size record reads once its bytes are there, so
    // checking the size first lets it be read in place.
    if (!Need(fixed)) return false;
    (*this)(out);
    return ok_;
}

}  // namespace recordio

// The bytes of one record in its data-file layout.
template <class R>
QByteArray SerializeRecord(const R& rec, int codePage = platform::SystemAnsiCodePage()) {
    recordio::ByteWriter w(codePage);
    w(rec);
    return w.take();
}

// Reads one record from bytes at offset. Returns false, leaving out unchanged,
// when the bytes end before the record does. *consumed gets the record's size.
template <class R>
bool DeserializeRecord(const QByteArray& bytes, R& out, int codePage = platform::SystemAnsiCodePage(),
                       qsizetype offset = 0, qsizetype* consumed = nullptr) {
    recordio::ByteReader r(bytes, codePage);
    if (!r.seek(offset)) return false;
    if (!r.read(out)) return false;
    if (consumed) *consumed = r.pos() - offset;
    return true;
}

// The file size of a record (for RecordAudio: of this record with its audio).
template <class R>
qsizetype RecordFileSize(const R& rec = R()) {
    recordio::SizeCounter c;
    c(rec);
    return c.size();
}
