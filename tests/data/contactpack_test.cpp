/*
 * Tests the packing of contacts into the contact block and the loading of that block back into a
 * table. A packed contact is six header bytes followed by six texts, each ended by a 0 byte and
 * encoded in code page 936. The header holds the 24-bit number, the 20-bit entry number, and the
 * call type and ring bits. BuildPackedContacts packs a whole table and reports a failure through
 * the UI. LoadPackedContacts reads a block back and returns Ok, ShortBlock or Error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/contactpack.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "testenv.h"

namespace {

// Marks the contact used and sets every text to a lone NUL character, so each text packs as its 0
// byte alone.
ContactInfo Contact(int32_t entry, int32_t number, int16_t type = 0, int16_t ring = 0) {
    ContactInfo c;
    c.EntryNo = entry;
    c.Used = 1;
    c.Number = number;
    c.CallType = type;
    c.Ring = ring;
    for (FixedText<16>* t : {&c.Name, &c.State, &c.Country, &c.Remarks}) *t = QString(QChar(0));
    c.City = QString(QChar(0));
    c.Callsign = QString(QChar(0));
    return c;
}

// EXPECT_EQ only records a failure, so the bytes are still returned when packing fails.
QByteArray Packed(const ContactInfo& c) {
    QByteArray b;
    EXPECT_EQ(PackOneContact(b, c), PackStatus::Ok);
    return b;
}

}  // namespace

TEST(ContactPack, NumberBytesAndEmptyTexts) {
    // Worked example for the first case: number 0x123456 gives bytes 56 34 12; entry 1 gives bytes
    // 3 and 4 as 01 00; call type 1 sets bit 4 of byte 5, giving 0x10. With type 3 and ring 3 the
    // high half of byte 5 is 0xF0, and entry bits 16-19 fill its low half.
    struct Case {
        int32_t entry, number;
        int16_t type, ring;
        QByteArray head;
    } cases[] = {
        {1, 0x123456, 1, 0, QByteArray("\x56\x34\x12\x01\x00\x10", 6)},
        {1, 16777216, 0, 0, QByteArray("\x00\x00\x00\x01\x00\x00", 6)},   // number reduced modulo 2^24
        {1048577, 5, 0, 0, QByteArray("\x05\x00\x00\x01\x00\x00", 6)},    // entry reduced modulo 2^20
        {0xF0000, 0, 3, 3, QByteArray("\x00\x00\x00\x00\x00\xFF", 6)},    // bits 16-19, type 3, ring 3
    };
    for (const Case& k : cases) {
        const QByteArray b = Packed(Contact(k.entry, k.number, k.type, k.ring));
        // Six header bytes plus one 0 byte for each of the six empty texts.
        EXPECT_EQ(b.size(), 12) << k.entry;
        EXPECT_EQ(b.left(6), k.head) << k.entry;
        EXPECT_EQ(b.mid(6), QByteArray(6, '\0'));
    }
}

TEST(ContactPack, TextsAreTrimmedAndInCodePage936WhateverTheSystem) {
    // An English system locale, to show that texts are still encoded in code page 936.
    platform::SetLocaleOverride(0x409);
    ContactInfo c = Contact(3, 7);
    c.Name = QStringLiteral("张三");
    // The text ends at the embedded NUL, so "junk" is never packed.
    c.City = QString("Rome") + QChar(0) + "junk";
    c.Remarks = "note  ";
    const QByteArray b = Packed(c);
    // The expected order is Name, City, three empty texts, then Remarks: 1 + 5 + 3 + 5 = 14 bytes
    // after the name. The trailing spaces of "note  " are dropped.
    EXPECT_EQ(b.mid(6), platform::EncodeCp(QStringLiteral("张三"), 936) + QByteArray("\0Rome\0\0\0\0note\0", 14));

    ContactTableType table;
    // A block ends with one spare 0 byte after its contacts, as a built block does.
    PackedContacts = b + QByteArray(1, '\0');
    ASSERT_EQ(LoadPackedContacts(PackedContacts.constData(), PackedContacts.size(), 1, table, false),
              UnpackResult::Ok);
    // Texts are read back padded with spaces to their 16 characters: 2 characters plus 14 spaces.
    EXPECT_EQ(table[0].Name.raw(), QStringLiteral("张三") + QString(14, ' '));
    EXPECT_EQ(table[0].City.raw().trimmed(), "Rome");
    EXPECT_EQ(table[0].EntryNo, 3);
    EXPECT_EQ(table[0].Number, 7);
    EXPECT_EQ(table[0].Used, 1);
    // Clears the override so that later tests see the real locale.
    platform::SetLocaleOverride(std::nullopt);
}

TEST(ContactPack, ContactThatCannotBePackedFailsTheBlock) {
    testenv::ScriptedUi ui;
    ContactTableType table;
    table[0] = Contact(1, 1);
    // A single bad contact makes the whole block fail, even though the others are valid.
    table[4] = Contact(5, 5, 4, 0);  // call type outside 0..3
    EXPECT_FALSE(BuildPackedContacts(table, false));
    EXPECT_EQ(ui.texts(), QStringList({"SetContacts_Compression_Error"}));

    table[4] = Contact(5, 5, 0, -1);
    EXPECT_FALSE(BuildPackedContacts(table, false));

    table[4] = Contact(5, 5);
    ASSERT_TRUE(BuildPackedContacts(table, false));
    // Two contacts of 12 bytes each, plus the spare byte.
    EXPECT_EQ(PackedContactsLen, 25);
    ContactTableType empty;
    for (ContactInfo& c : empty) c.Used = 0;
    ASSERT_TRUE(BuildPackedContacts(empty, false));
    // With no contact in use, the block is only its spare byte.
    EXPECT_EQ(PackedContactsLen, 1);
}

TEST(ContactPack, BlockOverTheLimitFailsInsteadOfGrowing) {
    testenv::ScriptedUi ui;
    ContactTableType table;
    for (ContactInfo& c : table) {
        // Passing the slot's own EntryNo keeps each contact's entry number.
        c = Contact(c.EntryNo, 1);
        c.Used = 1;
        // Each full contact packs to 99 bytes: 6 header bytes, 16 + 15 + 8 + 16 + 16 + 16 text
        // bytes and six 0 bytes.
        c.Name = QString(16, 'N');
        c.City = QString(15, 'C');
        c.Callsign = QString(8, 'S');
        c.State = QString(16, 's');
        c.Country = QString(16, 'c');
        c.Remarks = QString(16, 'r');
    }
    EXPECT_FALSE(BuildPackedContacts(table, false));  // 10000 x 99 + 1 bytes
    EXPECT_EQ(ui.texts(), QStringList({"SetContacts_Compression_Error"}));
}

TEST(ContactPack, ShortAndBrokenBlocks) {
    ContactTableType table;
    QByteArray two = Packed(Contact(1, 1)) + Packed(Contact(2, 2)) + QByteArray(1, '\0');

    // Ends cleanly after two of four contacts: the rest are unused.
    table[2].Used = 1;
    // These are set in use so the test can see that the load clears them.
    table[3].Used = 1;
    EXPECT_EQ(LoadPackedContacts(two.constData(), two.size(), 4, table, false), UnpackResult::ShortBlock);
    EXPECT_EQ(table[1].Used, 1);
    EXPECT_EQ(table[2].Used, 0);
    EXPECT_EQ(table[3].Used, 0);

    // A text without its 0 byte inside the block, or cut number bytes.
    const QByteArray noNul = Packed(Contact(1, 1)).left(10) + "abc";
    EXPECT_EQ(LoadPackedContacts(noNul.constData(), noNul.size(), 1, table, false), UnpackResult::Error);
    // Four bytes are shorter than the six-byte header.
    const QByteArray cut = QByteArray("\x01\x02\x03\x04", 4);
    EXPECT_EQ(LoadPackedContacts(cut.constData(), cut.size(), 1, table, false), UnpackResult::Error);
}

// A text's end is found wherever its 0 byte lies: at every offset of the
// bytes looked at together, beside bytes with the high bit set, and in the
// last few bytes of the block.
TEST(ContactPack, TextsOfEveryLengthEndAtTheirZeroByte) {
    // Lengths past 16 check that Remarks is cut to its 16 characters.
    for (int length = 0; length <= 20; ++length) {
        for (char fill : {'\x01', '\x7f', 'A'}) {
            ContactInfo c = Contact(7, 7);
            c.Remarks = QString(length, QLatin1Char(fill));
            c.Name = QString(std::min(length, 16), QChar(0x4E2D));  // two bytes each, 0x80 and up
            const QByteArray block = Packed(c) + QByteArray(1, '\0');
            ContactTableType table;
            ASSERT_EQ(LoadPackedContacts(block.constData(), block.size(), 1, table, false), UnpackResult::Ok)
                << length;
            // Only the first 16 fill characters can survive the load.
            const int kept = std::min(length, 16);
            EXPECT_EQ(table[0].Remarks.raw().left(kept), QString(kept, QLatin1Char(fill))) << length;
            EXPECT_EQ(table[0].Name, c.Name) << length;
            // Without the spare byte and the last 0 byte the last text has
            // no end inside the block.
            const QByteArray cut = block.left(block.size() - 2);
            EXPECT_EQ(LoadPackedContacts(cut.constData(), cut.size(), 1, table, false), UnpackResult::Error) << length;
        }
    }
}
