#pragma once
// The packed digital-contact block of the data file. Each used contact takes
// six number bytes and its six texts, each cut at its first NUL with trailing
// spaces removed, in code page 936 (on every system) and closed by a 0 byte:
//   0-2  contact number, low byte first (reduced modulo 2^24)
//   3-4  entry number bits 0-15 (entry number reduced modulo 2^20)
//   5    bits 0-3 entry number bits 16-19, bits 4-5 call type, bits 6-7 ring
//   6..  name, city, callsign, state, country, remarks
// The block ends with one spare 0 byte, counted in its length, so an empty
// contact table gives a 1-byte block.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "data/records.h"

using ContactTableType = Table<ContactInfo, kContactCount>;

// The largest block a data file may hold, spare byte included.
constexpr int32_t kPackedContactsSize = 890001;
// Code page of every text in the block.
constexpr int kPackedContactsCodePage = 936;

// The block of the last save or load, and its length as stored in the file.
extern QByteArray PackedContacts;
extern int32_t PackedContactsLen;

enum class PackStatus {
    Ok,
    BadFields,  // call type or ring outside 0..3
    Overflow,   // the block would pass kPackedContactsSize bytes
};

// Appends one contact to buf (which grows as needed); on failure buf is left
// as it was.
PackStatus PackOneContact(QByteArray& buf, const ContactInfo& contact);
// Appends text (through the field-text trim) in code page 936 and its 0 byte.
void AppendPackedText(QByteArray& buf, QStringView text);

// Packs every used contact of table, in ascending index, into PackedContacts
// and sets PackedContactsLen. With tick, advances the file progress once per
// packed contact. A contact that cannot be packed, or a block that would grow
// past kPackedContactsSize bytes, shows "SetContacts_Compression_Error" and
// returns false; PackedContacts is then of no use.
bool BuildPackedContacts(const ContactTableType& table, bool tick);

enum class UnpackResult {
    Ok,
    ShortBlock,  // the block ended cleanly before count contacts were read
    Error,       // a contact runs past the block's end, or the block holds more
                 // than count contacts and the spare byte
};

// Reads one contact at pos inside block[0, len); false when the six number
// bytes or a text's 0 byte are not inside the block (pos and out unchanged).
bool UnpackContact(const char* block, int32_t len, int32_t& pos, ContactInfo& out);

// Unpacks count contacts from block[0, len) into entries 0..count-1 of table
// (each with its used flag set). When the block ends before count contacts,
// the entries not read become blank unused records and ShortBlock is returned; no
// message is shown here. count must not exceed the table's capacity. With
// tick, advances the file progress once per contact read.
UnpackResult LoadPackedContacts(const char* block, int32_t len, int32_t count, ContactTableType& table,
                                bool tick);
