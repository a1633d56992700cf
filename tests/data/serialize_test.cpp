/*
 * Tests the record serialiser. Each record type must have its expected byte size, and random bytes
 * with valid texts must deserialise and serialise back byte for byte in code pages 1252, 936 and
 * 950. Short input must fail without changing the target record, and each fixed-width text must
 * sit at its file offset. Further tests cover byte order, undecodable and overlong texts, the
 * audio record's counted array, and reading records one after another. TextMap walks a record
 * through its Fields visitor to find its text offsets, and RandomRecordBytes overwrites those
 * spans with decodable text so a byte-exact round trip is possible.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "data/dataset.h"
#include "data/serialize.h"
#include "platform/codepage.h"

namespace {

// Walks a record's fields like the serialiser and notes where its texts lie.
struct TextMap {
    // Running byte offset: each visited field advances it by its width in the file.
    qsizetype at = 0;
    std::vector<std::pair<qsizetype, int>> texts;  // offset, width

    // The scalar overloads advance by 1, 2, 4 and 8 bytes, the widths the layout tests below
    // expect.
    void operator()(const uint8_t&) { at += 1; }
    void operator()(const int16_t&) { at += 2; }
    void operator()(const int32_t&) { at += 4; }
    void operator()(const double&) { at += 8; }
    template <int N>
    void operator()(const FixedText<N>&) {
        // The offset is noted before it advances, so entries come out in visiting order with the
        // text's starting byte.
        texts.push_back({at, N});
        at += N;
    }
    template <class T, size_t N>
    void operator()(const std::array<T, N>& a) {
        // Arrays are visited element by element, so a text inside an array gets one entry per
        // element.
        for (const T& e : a) (*this)(e);
    }
    template <class R>
    void operator()(const R& r) {
        // Any other type is taken as a record and walked through its Fields member. The const_cast
        // lets Fields run on the const argument, and every TextMap overload only reads what it is
        // given.
        const_cast<R&>(r).Fields(*this);
    }
};

template <class R>
std::vector<std::pair<qsizetype, int>> TextsOf() {
    TextMap m;
    // A default record is enough, since the offsets depend only on the layout and not on the field
    // values.
    m(R());
    return m.texts;
}

// Valid text of exactly n bytes in the code page: letters, digits and (in the
// Chinese code pages) double-byte characters, then sometimes a NUL, padded
// with spaces.
QByteArray ValidText(std::mt19937& rng, int n, int cp) {
    static const QString cjk = QString::fromUtf8("中文名称频道联系人区域");
    QString s;
    // Picks 0 to n characters. The cut to n bytes below keeps double-byte characters from
    // overflowing, and the padding count n - b.size() depends on that.
    const int len = std::uniform_int_distribution<int>(0, n)(rng);
    for (int i = 0; i < len; ++i) {
        // Code page 1252 gets only A to Z. The Chinese code pages get a double-byte character
        // about one time in three.
        if (cp != 1252 && rng() % 3 == 0)
            s += cjk.at(static_cast<int>(rng() % cjk.size()));
        else
            s += QChar(static_cast<char16_t>('A' + rng() % 26));
    }
    QByteArray b = platform::EncodeCp(platform::CpLeftChars(s, n, cp), cp);
    // Half the time a NUL is added when there is room, so texts ending in a NUL and then spaces
    // are exercised.
    if (b.size() < n && rng() % 2) b.append('\0');
    b.append(QByteArray(n - b.size(), ' '));
    return b;
}

template <class R>
QByteArray RandomRecordBytes(std::mt19937& rng, int cp) {
    const qsizetype size = RecordFileSize<R>();
    // Every byte starts random, so non-text fields take arbitrary bit patterns, including odd
    // doubles. Only the text spans are then replaced.
    QByteArray b(size, '\0');
    for (auto& c : b) c = static_cast<char>(rng() & 0xFF);
    for (auto [off, n] : TextsOf<R>()) b.replace(off, n, ValidText(rng, n, cp));
    return b;
}

template <class R>
void ExpectRoundTrip(int cp) {
    // A fixed seed makes all 20 rounds reproducible for each type and code page.
    std::mt19937 rng(1234);
    for (int round = 0; round < 20; ++round) {
        const QByteArray in = RandomRecordBytes<R>(rng, cp);
        R rec;
        ASSERT_TRUE(DeserializeRecord(in, rec, cp));
        // A byte-exact match means deserialising must keep every bit of each non-text field and
        // each valid text.
        ASSERT_EQ(SerializeRecord(rec, cp), in) << typeid(R).name() << " cp " << cp;
    }
}

template <class R>
void ExpectShortInputFails() {
    const qsizetype size = RecordFileSize<R>();
    R rec;
    rec = R();
    const R before = rec;
    // Input one byte short of a record must fail and leave the record equal to its state before
    // the call.
    EXPECT_FALSE(DeserializeRecord(QByteArray(size - 1, '\x07'), rec, 1252)) << typeid(R).name();
    EXPECT_TRUE(rec == before);
    EXPECT_FALSE(DeserializeRecord(QByteArray(), rec, 1252));
}

template <class R>
void CheckRecord(qsizetype size) {
    EXPECT_EQ(RecordFileSize<R>(), size) << typeid(R).name();
    // The size from the layout and the length of a serialised default record must both equal the
    // expected count.
    EXPECT_EQ(SerializeRecord(R(), 1252).size(), size);
    ExpectRoundTrip<R>(1252);
    ExpectRoundTrip<R>(936);
    ExpectRoundTrip<R>(950);
    ExpectShortInputFails<R>();
}

}  // namespace

// Expected file sizes per type. Each V100 variant differs from its current type: OptionSet and
// SettingsBlock by 4 bytes, CHInfo by 9.
TEST(RecordLayout, SizesRoundTripsAndShortInput) {
    CheckRecord<CHInfo>(223);
    CheckRecord<PersonInfo>(37);
    CheckRecord<ZoneInfo>(143);
    CheckRecord<ScanInfo>(226);
    CheckRecord<CBInfo>(52);
    CheckRecord<ContactInfo>(172);
    CheckRecord<CallRecInfo>(44);
    CheckRecord<SMSInfo>(306);
    CheckRecord<RecordInfo>(46);
    CheckRecord<GCallInfo>(297);
    CheckRecord<EMGCode1Info>(8);
    CheckRecord<TwoToneDecodeInfo>(53);
    CheckRecord<EMGCodeInfo>(96);
    CheckRecord<WanderCHInfo>(36);
    CheckRecord<RomaZoneInfo>(250);
    CheckRecord<PromptToneInfo>(120);
    CheckRecord<APRSSet>(240);
    CheckRecord<FiveToneSet>(8189);
    CheckRecord<DTMFSet>(399);
    CheckRecord<TwoToneSet>(1096);
    CheckRecord<OptionSet>(312);
    CheckRecord<AlertSet>(1512);
    CheckRecord<OneKeySet>(1492);
    CheckRecord<SettingsBlock>(13014);
    CheckRecord<OptionSetV100>(308);
    CheckRecord<SettingsBlockV100>(13010);
    CheckRecord<CHInfoV100>(214);
}

TEST(RecordLayout, TextsSitWhereTheFileKeepsThem) {
    using T = std::vector<std::pair<qsizetype, int>>;
    // Each pair is (offset, width). The CHInfo name at 90 with width 16 is the span that the
    // byte-order test reads directly.
    EXPECT_EQ(TextsOf<CHInfo>(), (T{{90, 16}}));
    EXPECT_EQ(TextsOf<CHInfoV100>(), (T{{92, 16}}));
    EXPECT_EQ(TextsOf<PersonInfo>(), (T{{10, 16}, {26, 1}}));
    EXPECT_EQ(TextsOf<ZoneInfo>(), (T{{52, 16}}));
    EXPECT_EQ(TextsOf<ScanInfo>(), (T{{4, 16}, {20, 1}}));
    EXPECT_EQ(TextsOf<CBInfo>(), (T{{4, 14}, {20, 15}, {35, 1}}));
    EXPECT_EQ(TextsOf<CallRecInfo>(), T{});
    EXPECT_EQ(TextsOf<SMSInfo>(), (T{{50, 200}}));
    EXPECT_EQ(TextsOf<RecordInfo>(), T{});
    EXPECT_EQ(TextsOf<GCallInfo>(), (T{{4, 35}}));
    EXPECT_EQ(TextsOf<TwoToneDecodeInfo>(), (T{{21, 16}}));
    EXPECT_EQ(TextsOf<APRSSet>(), (T{{42, 6}, {50, 6}, {58, 20}, {78, 1}, {79, 1}, {80, 60}}));
    EXPECT_EQ(TextsOf<EMGCodeInfo>(), (T{{1, 64}}));
    EXPECT_EQ(TextsOf<WanderCHInfo>(), (T{{20, 16}}));
    EXPECT_EQ(TextsOf<RomaZoneInfo>(), (T{{4, 16}}));
    EXPECT_EQ(TextsOf<ContactInfo>(), (T{{8, 16}, {24, 2}, {26, 15}, {41, 1}, {48, 8}, {56, 1},
                                         {57, 16}, {73, 1}, {74, 16}, {90, 1}, {91, 16}, {107, 1}}));
    EXPECT_EQ(TextsOf<OptionSet>(), (T{{119, 4}, {129, 6}}));
    EXPECT_EQ(TextsOf<OptionSetV100>(), (T{{119, 4}}));
    const T dtmf = TextsOf<DTMFSet>();
    // DTMFSet has 21 texts, and only a few of them are pinned by offset.
    ASSERT_EQ(dtmf.size(), 21u);
    EXPECT_EQ(dtmf[16], (std::pair<qsizetype, int>{288, 16}));
    EXPECT_EQ(dtmf[20], (std::pair<qsizetype, int>{372, 3}));
    const T five = TextsOf<FiveToneSet>();
    EXPECT_EQ(five[0], (std::pair<qsizetype, int>{5, 6}));
    EXPECT_EQ(five[1], (std::pair<qsizetype, int>{48, 13}));
    EXPECT_EQ(five[33], (std::pair<qsizetype, int>{821, 40}));  // PTT-ID begin code
    EXPECT_EQ(five[37], (std::pair<qsizetype, int>{965, 40}));  // first code of the list
    const T alert = TextsOf<AlertSet>();
    EXPECT_EQ(alert.front(), (std::pair<qsizetype, int>{48, 16}));
    EXPECT_EQ(alert[12], (std::pair<qsizetype, int>{212, 250}));
    EXPECT_EQ(alert[15], (std::pair<qsizetype, int>{962, 250}));
    // The last OneKeySet text is 32 bytes wide and ends exactly at byte 1168.
    EXPECT_EQ(TextsOf<OneKeySet>().back(), (std::pair<qsizetype, int>{1168 - 32, 32}));
    EXPECT_EQ(TextsOf<TwoToneSet>().front(), (std::pair<qsizetype, int>{60, 8}));
}

TEST(RecordLayout, FieldsAreLittleEndianInDeclarationOrder) {
    CHInfo ch;
    ch.EntryNo = 0x0102;
    ch.Used = -1;
    ch.RxFreq = 440.0;
    ch.Contact = 0x0A0B0C0D;
    ch.Name = "CH 1";
    ch.ScanLists.fill(255);
    const QByteArray b = SerializeRecord(ch, 1252);
    // 0x0102 is written as 02 01 and Used = -1 as FF FF, so both fields are 16-bit little-endian.
    EXPECT_EQ(b.left(4), QByteArray("\x02\x01\xFF\xFF", 4));
    double f = 0;
    // The frequency is an 8-byte double at offset 4, compared by copying its bytes out.
    memcpy(&f, b.constData() + 4, 8);
    EXPECT_EQ(f, 440.0);
    EXPECT_EQ(b.mid(50, 4), QByteArray("\x0D\x0C\x0B\x0A", 4));  // the contact Long
    // A text shorter than its field is padded with spaces, with no NUL added.
    EXPECT_EQ(b.mid(90, 16), QByteArray("CH 1            "));
    // The eight scan-list bytes at offset 123 each hold 255.
    EXPECT_EQ(b.mid(123, 8), QByteArray(8, '\xFF'));
}

// The name spans bytes 10 to 25 of the 37-byte PersonInfo. Bytes 27 to 36 are overwritten so that
// a shift in later fields would show.
TEST(RecordLayout, UndecodableTextIsKeptWithoutShiftingLaterFields) {
    for (int cp : {1252, 936, 950}) {
        QByteArray in = SerializeRecord(PersonInfo(), cp);
        // A lone lead byte (Chinese) or an unassigned byte (Western) in the name.
        in.replace(10, 16, QByteArray("AB\x81           \x81", 16));
        in.replace(27, 10, QByteArray("0123456789"));
        PersonInfo p;
        ASSERT_TRUE(DeserializeRecord(in, p, cp));
        const QByteArray out = SerializeRecord(p, cp);
        ASSERT_EQ(out.size(), 37);
        EXPECT_EQ(out.left(12), in.left(12));
        EXPECT_EQ(out.mid(26), in.mid(26)) << cp;
        // The undecodable name comes back unchanged, byte for byte.
        EXPECT_EQ(out.mid(10, 16), in.mid(10, 16)) << cp;
    }
}

TEST(RecordLayout, OverlongTextIsCutAtACharacterBoundary) {
    PersonInfo p;
    // In code page 936 the 16-byte field fits A plus seven characters (15 bytes). The eighth would
    // make 17, so the text is cut there and one space pads it.
    p.Name = QString::fromUtf8("A中文中文中文中文中");  // 1 + 18 bytes in code page 936
    const QByteArray b = SerializeRecord(p, 936);
    ASSERT_EQ(b.size(), 37);
    EXPECT_EQ(b.mid(10, 16), platform::EncodeCp(QString::fromUtf8("A中文中文中文中"), 936) + " ");
}

TEST(RecordLayout, RecordAudioStoresItsArray) {
    RecordAudio none;
    // Bytes 4 to 7 hold the little-endian element count (3 here), and the array bytes follow the
    // twelve header bytes.
    EXPECT_EQ(SerializeRecord(none), QByteArray("\0\0\0\0", 4));
    RecordAudio a;
    a.Reserved = 7;
    a.Audio = QByteArray("\x01\x02\x03", 3);
    const QByteArray b = SerializeRecord(a);
    EXPECT_EQ(b, QByteArray("\x07\0\x01\0\x03\0\0\0\0\0\0\0\x01\x02\x03", 15));
    RecordAudio back;
    qsizetype used = 0;
    // Trailing bytes are ignored, and used reports the 15 bytes the record took.
    ASSERT_TRUE(DeserializeRecord(b + "tail", back, 1252, 0, &used));
    EXPECT_EQ(used, 15);
    EXPECT_EQ(back, a);
    // A count beyond the bytes present, or a negative count, is an error.
    EXPECT_FALSE(DeserializeRecord(b.left(14), back));
    QByteArray neg = b;
    // Setting the count bytes to FF gives a count of -1.
    neg[4] = '\xFF', neg[5] = '\xFF', neg[6] = '\xFF', neg[7] = '\xFF';
    EXPECT_FALSE(DeserializeRecord(neg, back));
    // After both failed reads, back still equals a.
    EXPECT_EQ(back, a);
}

TEST(RecordLayout, ReaderChainsRecordsAndStopsAtTheEnd) {
    ZoneInfo z1, z2;
    z1.EntryNo = 1;
    z2.EntryNo = 2;
    const QByteArray b = SerializeRecord(z1) + SerializeRecord(z2);
    // 143 + 100 bytes keeps the first ZoneInfo whole and only part of the second.
    const QByteArray cut = b.left(143 + 100);
    recordio::ByteReader r(cut);
    ZoneInfo a, c;
    EXPECT_TRUE(r.read(a));
    EXPECT_EQ(a.EntryNo, 1);
    // The failed read leaves c at its default EntryNo of 0 and puts the reader into a not-ok
    // state.
    EXPECT_FALSE(r.read(c));
    EXPECT_EQ(c.EntryNo, 0);
    EXPECT_FALSE(r.ok());
    ZoneInfo d;
    // Offset 300 plus 143 bytes runs past the 286 bytes present. Offset 143 lands exactly on the
    // second record.
    EXPECT_FALSE(DeserializeRecord(b, d, 1252, 300));
    EXPECT_TRUE(DeserializeRecord(b, d, 1252, 143));
    EXPECT_EQ(d.EntryNo, 2);
}

TEST(RecordLayout, TextsAreReadOverTheWholeField) {
    const QByteArray bytes = QByteArray("Name") + QByteArray(12, ' ');
    FixedText<16> a, b;
    recordio::DecodeInto(a, bytes.constData(), bytes.size(), 1252);
    // A copy taken before the next read must stay independent of it.
    b = a;  // a copy: reading into b must not change a
    recordio::DecodeInto(b, "Other", 5, 1252);
    EXPECT_EQ(a.raw(), QStringLiteral("Name            "));
    EXPECT_EQ(b.raw(), QStringLiteral("Other           "));
    // The shorter text does not keep the old text's tail: the whole field is rewritten with space
    // padding.
    recordio::DecodeInto(a, "New", 3, 1252);  // a shorter text: the old one's end becomes padding
    EXPECT_EQ(a.raw(), QStringLiteral("New             "));
    // Longer than the field: cut; undecodable: the general path.
    recordio::DecodeInto(a, "ABCDEFGHIJKLMNOPQRS", 19, 1252);
    EXPECT_EQ(a.raw(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    const QByteArray gbk = platform::EncodeCp(QString::fromUtf8("中文"), 936);
    recordio::DecodeInto(a, gbk.constData(), gbk.size(), 936);
    // The raw text holds 16 characters here: the two decoded characters plus 14 spaces.
    EXPECT_EQ(a.raw(), QString::fromUtf8("中文") + QString(14, ' '));
}
