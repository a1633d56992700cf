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

// What a list file may hold; anything larger is refused as unreadable before
// it is read on, so that a damaged or wrong file cannot fill the memory.
//
// A list file: the largest real one, 10000 contacts of at most a few hundred
// bytes each, stays below 4 MB; a download file holding a whole contact
// database of some hundred thousand records (only the first 10000 are read)
// stays well below 100 MB.
constexpr qint64 kMaxListFileBytes = qint64(128) * 1024 * 1024;
// An index file: a count and one short line per list (12 when exported).
constexpr qint64 kMaxIndexFileBytes = qint64(1024) * 1024;
// One line of a CSV file, with the line ends inside its quoted fields, and
// one field of an index or download file. The longest real line, a group
// list of 64 member names of 16 bytes, or a channel of 34 fields, takes a
// few kilobytes at most.
constexpr qsizetype kMaxListLineBytes = 64 * 1024;

class ByteStream {
public:
    // Reads at most maxBytes bytes of dev; a device that holds more fails
    // once the limit is passed.
    ByteStream(QIODevice& dev, qint64 maxBytes) : dev_(dev), left_(maxBytes) {}
    // The next byte, or -1 at the end of the file.
    int Peek();
    int Get();
    bool AtEnd() { return Peek() < 0; }
    // True when the device reported a read error, held more than the
    // stream's limit, or a reader found the file unreadable (Fail).
    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }

private:
    bool Fill();
    QIODevice& dev_;
    qint64 left_;
    QByteArray buf_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

// Lines end at CR LF, at a lone CR and at a lone LF, except inside a quoted
// field: a field whose first character after any blanks is a double quote
// runs, line ends included, to the double quote that closes it (a doubled one
// stands for a quote and closes nothing), as spreadsheets write it. A double
// quote anywhere else in a field opens nothing here, so a line of an older
// file with a stray quote still ends at its own line end.
class ListLineReader {
public:
    explicit ListLineReader(QIODevice& dev, qint64 maxBytes = kMaxListFileBytes) : in_(dev, maxBytes) {}
    // The next line without its end; nullopt at the end of the file and when
    // the file cannot be read on (Failed): a line longer than
    // kMaxListLineBytes, or a file that ends inside a quoted field.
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
    explicit ListFieldReader(QIODevice& dev, qint64 maxBytes = kMaxListFileBytes) : in_(dev, maxBytes) {}
    // The next field; nullopt when the file has no more (reading past its
    // end), and when a field is longer than kMaxListLineBytes (Failed).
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
