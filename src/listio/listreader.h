#pragma once
// Reading list files as a stream: lines of a CSV file, and the comma and
// line separated fields of the index file and the download file. Both read
// bytes and decode each line or field with the system ANSI code page; the
// separators (comma, double quote, CR, LF) never occur inside a double-byte
// character of these code pages.
#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

class ByteStream {
public:
    explicit ByteStream(QIODevice& dev) : dev_(dev) {}
    // The next byte, or -1 at the end of the file.
    int Peek();
    int Get();
    bool AtEnd() { return Peek() < 0; }
    // True when the device reported a read error.
    bool Failed() const { return failed_; }

private:
    bool Fill();
    QIODevice& dev_;
    QByteArray buf_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

// Lines end at CR LF, at a lone CR and at a lone LF.
class ListLineReader {
public:
    explicit ListLineReader(QIODevice& dev) : in_(dev) {}
    // The next line without its end; nullopt at the end of the file.
    std::optional<QString> Next();
    bool Failed() const { return in_.Failed(); }

private:
    ByteStream in_;
};

// The field reader: fields end at a comma or a line end; blanks in front of a
// field are skipped; a field that begins with a double quote runs to the next
// double quote (commas and line ends inside belong to it) and whatever
// follows the closing quote up to the separator is dropped; an unquoted field
// loses blanks at its right and keeps double quotes inside it.
class ListFieldReader {
public:
    explicit ListFieldReader(QIODevice& dev) : in_(dev) {}
    // The next field; nullopt when the file has no more (reading past its end).
    std::optional<QString> Next();
    // A number field: 0 for a text that is not numeric; nullopt past the end
    // or when the value does not fit 16 bits (*outOfRange set).
    std::optional<int16_t> NextInt16(bool* outOfRange);
    bool Failed() const { return in_.Failed(); }

private:
    void SkipSeparator();
    ByteStream in_;
};

// Decodes bytes of a list file (system ANSI code page).
QString DecodeListText(const QByteArray& bytes);
// Encodes text for a list file; "?" for a character the code page lacks.
QByteArray EncodeListText(const QString& text);
