/*
 * Tests the recording features without a radio. The fixture replaces the link hooks so that
 * opening, closing and linking are only counted and each frame sent is kept with its number, while
 * a scripted UI supplies answers and collects messages in the language loaded into a temporary
 * home. Hand-built replies check the frame layouts, the count and entry decoding, the audio fetch
 * and its sums, the saved file, the viewer, play timing and the play-mode buttons. The record
 * globals are reset before each test.
 */
#include <gtest/gtest.h>

#include "radiolink/commstate.h"
#include "radiolink/linkhooks.h"
#include "radiolink/recordings.h"
#include "testenv.h"

namespace {
// Message texts that ui.texts() returns, so shown messages can be compared as words.
const char* kLang = "[OTHER]\n99113=File error\n99105=Read now?\n2006=Read failed\n11450=Rx\n11451=Tx\n"
                    "91000=No\n91001=Yes\n11460=Private\n11461=Group\n";

QByteArray Bytes(std::initializer_list<int> v) {
    QByteArray b;
    for (int x : v) b.append(static_cast<char>(x));
    return b;
}

// 'X', the count big-endian over four bytes, then 0x06.
QByteArray CountReply(std::uint32_t n) {
    return Bytes({'X', int(n >> 24), int((n >> 16) & 255), int((n >> 8) & 255), int(n & 255), 6});
}

// 28 bytes: 'M' first, sixteen audio bytes from index 10 counting up from firstByte, and at 26 the
// low byte of the sum of bytes 1 to 25. Bytes 1 to 9 stay 0 and 0x06 is last.
QByteArray AudioReply(int firstByte) {
    QByteArray r(28, '\0');
    r[0] = 'M';
    for (int i = 0; i < 16; ++i) r[10 + i] = char(firstByte + i);
    int sum = 0;
    for (int i = 1; i <= 25; ++i) sum += static_cast<unsigned char>(r[i]);
    r[26] = char(sum & 255);
    r[27] = 6;
    return r;
}

// sent keeps each frame with the number passed alongside it, such as 3 for the "recording" frame.
struct RecordFixture : ::testing::Test {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    int opened = 0, closed = 0, linked = 0;
    std::vector<std::pair<QByteArray, int>> sent;
    void SetUp() override {
        home.writeLanguage("english.ini", kLang);
        ResetRecordList();
        RecordInfoEdit = RecordInfo{};
        RecordAudioEdit = RecordAudio{};
        RecordPlayState = RecordPlayStateData{};
        TransferType = 0;
        auto& h = CommLinkHooks();
        // Opening always succeeds and is counted, so tests can tell whether a job opened, closed
        // or linked.
        h.openCommPort = [this] {
            ++opened;
            return true;
        };
        h.closeCommPort = [this] { ++closed; };
        h.sendLinkCommand = [this] { ++linked; };
        h.sendFrame = [this](const QByteArray& f, int n) { sent.push_back({f, n}); };
    }
    void TearDown() override {
        ResetCommLinkHooks();
        PlayModeOverSink = nullptr;
        TransferType = 0;
    }
};
}  // namespace

// Numbers go out big-endian, for example 0x01020304 as 01 02 03 04. The data frame takes the entry
// and the byte offset as two four-byte fields and ends in 0x10.
TEST_F(RecordFixture, FramesAreBigEndian) {
    EXPECT_EQ(BuildRecordCountFrame(), Bytes({0x58, 0, 0, 0, 0, 6}));
    EXPECT_EQ(BuildRecordInfoFrame(0x01020304), Bytes({0x56, 1, 2, 3, 4, 6}));
    EXPECT_EQ(BuildRecordDataFrame(7, 0x110), Bytes({0x4D, 0, 0, 0, 7, 0, 0, 1, 0x10, 0x10}));
    EXPECT_EQ(BuildPlayRecordFrame(1, 1), Bytes({0x5A, 0, 0, 0, 1, 1, 0x5C, 6}));
}

TEST_F(RecordFixture, CountReplyAcceptsUpTo50000) {
    // Only counts up to 50000 are accepted, and only in a full six-byte reply ending in 0x06.
    EXPECT_FALSE(ParseRecordCountReply(CountReply(50001)));
    EXPECT_FALSE(ParseRecordCountReply(Bytes({'X', 0, 0, 0, 1, 7})));
    EXPECT_FALSE(ParseRecordCountReply(Bytes({'X', 0, 0, 0, 1})));
    EXPECT_TRUE(ParseRecordCountReply(CountReply(50000)));
    EXPECT_EQ(RecordCommState.EntryCount, 50000);

    // A count of 0 sends no 'V' frame and leaves every row empty.
    RecordCommState.ReceivedEntries[3].Used = 1;
    ASSERT_TRUE(ParseRecordCountReply(CountReply(0)));
    EXPECT_TRUE(SendRecordInfoRequest().endSuccess());
    CopyRecordList();
    EXPECT_EQ(CountValidRecords(), 0);
}

TEST_F(RecordFixture, EntryRepliesDecodeEveryField) {
    ASSERT_TRUE(ParseRecordCountReply(CountReply(2)));
    RecordStep s = SendRecordInfoRequest();
    EXPECT_EQ(s.frame, BuildRecordInfoFrame(0));
    EXPECT_EQ(s.replyLength, 34);

    // Bytes 29 to 32 stay 0, and byte 33 must be 0x06.
    QByteArray v(34, '\0');
    v[0] = 'V';
    v[33] = 6;
    // Fields by position: 1-4 record number little-endian (34 12 gives 0x1234), 9-12 size (0x320),
    // 13-14 duration (3C 01 gives 316), 15-16 year (E8 07 gives 2024), 17-20 month, day, hour and
    // minute, 21 direction, 22 call type, 23-24 first ID (10000), and 25-28 call ID big-endian (00
    // 00 30 39 gives 12345).
    const int fields[] = {1, 0x34, 0x12, 0, 0,  9, 9, 9, 9, 0x20, 0x03, 0, 0, 0x3C, 0x01, 0xE8, 0x07,
                          5, 17,   13,   45, 1, 2, 0x10, 0x27, 0, 0, 0x30, 0x39};
    for (int i = 0; i < 29; ++i) v[i] = char(i == 0 ? 'V' : fields[i]);
    ASSERT_TRUE(ParseRecordInfoReply(v));
    const RecordInfo& e = RecordCommState.ReceivedEntries[0];
    EXPECT_EQ(e.Used, 1);
    EXPECT_EQ(e.RecordNo, 0x1234);
    EXPECT_EQ(e.AudioSize, 0x320);
    EXPECT_EQ(e.Duration, 316);
    EXPECT_EQ(RecordYear(e), 2024);
    EXPECT_EQ(e.DateTime, (std::array<std::int16_t, 5>{2024, 5, 17, 13, 45}));
    EXPECT_EQ(e.Direction, 1);
    EXPECT_EQ(e.CallType, 2);
    EXPECT_EQ(e.FirstId, 10000);
    EXPECT_EQ(e.CallId, 12345);

    // Top bits: record number and size become 0, the year stays unsigned,
    // a call ID of FF FF FF FF is none.
    SendRecordInfoRequest();
    v[4] = char(0x80);
    v[12] = char(0x80);
    v[16] = char(0x90);
    for (int i = 25; i <= 28; ++i) v[i] = char(0xFF);
    ASSERT_TRUE(ParseRecordInfoReply(v));
    const RecordInfo& f = RecordCommState.ReceivedEntries[1];
    EXPECT_EQ(f.RecordNo, 0);
    EXPECT_EQ(f.AudioSize, 0);
    EXPECT_EQ(RecordYear(f), 0x90E8);
    EXPECT_EQ(f.CallId, -1);
    // After as many entries as the count, the requests end.
    EXPECT_TRUE(SendRecordInfoRequest().endSuccess());

    QByteArray wrongEnd = v;
    wrongEnd[33] = 5;
    // A reply whose last byte is not 0x06 is refused.
    EXPECT_FALSE(ParseRecordInfoReply(wrongEnd));

    CopyRecordList();
    // Rows count from 1. Row 2 has no call ID, so cell 7 is empty; row 1 shows numbers in decimal,
    // the date with seconds, and the direction through the language file.
    const QStringList cells = RecordRowCells(2);
    EXPECT_EQ(cells[7], "");
    EXPECT_EQ(RecordRowCells(1).mid(0, 8), QStringList({"4660", "800", "2024-05-17 13:45:00", "316", "Tx", "No",
                                                        "", "12345"}));
    EXPECT_EQ(CountValidRecords(), 2);
}

// Entry 4 with 20 bytes is fetched through RecordIndex 5. Starting sets TransferType 5 and links
// once. Requests step by 16 bytes; a reply with a wrong sum is refused without advancing, so the
// offset stays 0, and after offset 16 the job ends.
TEST_F(RecordFixture, AudioFetchTakesOnlyTheBytesOfTheRecording) {
    RecordInfoTable[4].Used = 1;
    RecordInfoTable[4].AudioSize = 20;
    RecordIndex = 5;
    LoadRecordEdit();
    ui.answer(platform::MsgAnswer::Ok);
    ASSERT_TRUE(StartRecordAudioFetch());
    EXPECT_EQ(TransferType, 5);
    EXPECT_EQ(linked, 1);

    RecordStep s = SendRecordDataRequest();
    EXPECT_EQ(s.frame, BuildRecordDataFrame(4, 0));
    EXPECT_EQ(s.replyLength, 28);
    QByteArray badSum = AudioReply(0x10);
    badSum[26] = char(badSum[26] + 1);
    EXPECT_FALSE(ParseRecordDataReply(badSum));
    ASSERT_TRUE(ParseRecordDataReply(AudioReply(0x10)));
    s = SendRecordDataRequest();
    EXPECT_EQ(s.frame, BuildRecordDataFrame(4, 16));
    ASSERT_TRUE(ParseRecordDataReply(AudioReply(0x40)));
    EXPECT_TRUE(SendRecordDataRequest().endSuccess());

    // Only AudioSize bytes are kept: sixteen from the first reply and four from the second.
    CollectRecordAudio();
    QByteArray expected;
    for (int i = 0; i < 16; ++i) expected.append(char(0x10 + i));
    for (int i = 0; i < 4; ++i) expected.append(char(0x40 + i));
    EXPECT_EQ(RecordAudioEdit.Audio, expected);
    EXPECT_EQ(RecordAudioEdit.Reserved, 1);
    RecordViewTexts t;
    ASSERT_TRUE(GetRecordViewTexts(t));
    // The viewer shows the audio as hex, sixteen bytes per line joined by CRLF.
    EXPECT_EQ(t.text[4], "101112131415161718191A1B1C1D1E1F\r\n40414243");
    EXPECT_EQ(t.combo[1], 1);
}

TEST_F(RecordFixture, AudioFetchRefusesEmptyAndOversizedRecordings) {
    struct Case {
        std::int32_t bytes;
        QStringList messages;
    };
    // After an Ok, sizes of 0 and kMaxRecordAudioBytes + 1 both stop the job: the port closes
    // once, nothing links, TransferType returns to 0 and no audio is kept. The oversized case also
    // shows "Read failed".
    for (const Case& c : {Case{0, {"Read now?"}}, Case{kMaxRecordAudioBytes + 1, {"Read now?", "Read failed"}}}) {
        ui.shown.clear();
        closed = 0;
        RecordInfoTable[0].Used = 1;
        RecordInfoTable[0].AudioSize = c.bytes;
        RecordCommState.ReceivedAudio[0] = RecordAudio{};
        RecordIndex = 1;
        LoadRecordEdit();
        ui.answer(platform::MsgAnswer::Ok);
        EXPECT_FALSE(StartRecordAudioFetch()) << c.bytes;
        EXPECT_EQ(TransferType, 0);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(linked, 0);
        EXPECT_EQ(ui.texts(), c.messages);
        EXPECT_TRUE(RecordCommState.ReceivedAudio[0].Audio.isEmpty());
    }
    // A cancelled question opens nothing.
    ui.answer(platform::MsgAnswer::Cancel);
    opened = 0;
    EXPECT_FALSE(StartRecordAudioFetch());
    EXPECT_EQ(opened, 0);
}

// Without audio the file is 50 bytes; three audio bytes with Reserved 1 make 61, with the audio
// last. Fields are little-endian: entry number 3 first, the year 0x9000 as 00 90 at offset 18, and
// call ID -1 as four FF at 36.
TEST_F(RecordFixture, SavedFileReplacesTheOldOne) {
    RecordInfoEdit.EntryNo = 3;
    RecordInfoEdit.Used = 1;
    RecordInfoEdit.AudioSize = 3;
    RecordInfoEdit.DateTime[0] = static_cast<std::int16_t>(0x9000);
    RecordInfoEdit.CallId = -1;
    EXPECT_EQ(RecordFileBytes(RecordInfoEdit, RecordAudioEdit).size(), 50);

    RecordAudioEdit.Reserved = 1;
    RecordAudioEdit.Audio = QByteArray("abc");
    const QByteArray b = RecordFileBytes(RecordInfoEdit, RecordAudioEdit);
    ASSERT_EQ(b.size(), 61);
    EXPECT_EQ(b.left(6), Bytes({3, 0, 0, 0, 1, 0}));
    EXPECT_EQ(b.mid(18, 2), Bytes({0, 0x90}));
    EXPECT_EQ(b.mid(36, 4), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(b.mid(46), Bytes({1, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'}));

    // Cancel writes and shows nothing; a chosen file is replaced wholly.
    EXPECT_FALSE(ExportRecordCommand());
    EXPECT_TRUE(ui.shown.empty());
    // A longer existing file shows that export truncates rather than overwrites in place.
    home.write("rec.dat", QByteArray(500, 'z'));
    ui.answerFile(home.file("rec.dat"));
    ASSERT_TRUE(ExportRecordCommand());
    EXPECT_EQ(home.read("rec.dat"), b);

    // A path inside a missing directory fails and shows "File error".
    EXPECT_FALSE(SaveRecordFile(home.file("missing/dir/rec.dat")));
    EXPECT_EQ(ui.texts(), QStringList({"File error"}));
}

// RecordIndex 2 loads entry 1. A negative call ID and missing audio both show as empty texts.
// After CommitRecordEdit(false), the table holds the edited number with Used 0.
TEST_F(RecordFixture, ViewerCommitsAndStaysOpenDuringAJob) {
    RecordInfoTable[1].Used = 1;
    RecordInfoTable[1].RecordNo = 9;
    RecordInfoTable[1].CallId = -5;
    RecordIndex = 2;
    LoadRecordEdit();
    RecordViewTexts t;
    ASSERT_TRUE(GetRecordViewTexts(t));
    EXPECT_EQ(t.text[0], "9");
    EXPECT_EQ(t.text[4], "");
    EXPECT_EQ(t.text[5], "");
    RecordInfoEdit.RecordNo = 10;
    CommitRecordEdit(false);
    EXPECT_EQ(RecordInfoTable[1].RecordNo, 10);
    EXPECT_EQ(RecordInfoTable[1].Used, 0);

    // A running job (TransferType 5) keeps the viewer open.
    TransferType = 5;
    EXPECT_FALSE(CanCloseRecordViewer());
    TransferType = 0;
    EXPECT_TRUE(CanCloseRecordViewer());
}

// At 10 s, while row 1's 30 s is still running, asking for row 2 sends a stop frame first. The
// play frame comes back as next on the acknowledgement, and the port stays open for it. Parsing
// that frame sets row 2's end at 10 + 5 = 15 s, so at 16 s row 1 plays at once.
TEST_F(RecordFixture, PlayStopsARunningRecordingFirst) {
    RecordInfoTable[0].Used = 1;
    RecordInfoTable[0].Duration = 30;
    RecordInfoTable[1].Used = 1;
    RecordInfoTable[1].Duration = 5;
    const QDateTime t0 = QDateTime::currentDateTime();

    QByteArray f = RequestPlayRecord(1, t0);
    EXPECT_EQ(f, BuildPlayRecordFrame(0, 1));
    TransferType = 6;
    PlayReplyResult r = ParsePlayReply(f, t0);
    EXPECT_TRUE(r.handled);
    EXPECT_TRUE(r.next.isEmpty());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TransferType, 0);  // the viewer can close again

    // Row 2 within the first one's 30 s: stop first, then play on the ack.
    f = RequestPlayRecord(2, t0.addSecs(10));
    EXPECT_EQ(f, BuildPlayRecordFrame(0, 0));
    r = ParsePlayReply(f, t0.addSecs(10));
    EXPECT_EQ(r.next, Bytes({0x5A, 0, 0, 0, 1, 1, 0x5C, 6}));
    EXPECT_EQ(closed, 1);  // the port stays open for the play frame

    // After the end time a new row plays at once.
    ParsePlayReply(r.next, t0.addSecs(10));
    EXPECT_EQ(RequestPlayRecord(1, t0.addSecs(16)), BuildPlayRecordFrame(0, 1));

    EXPECT_FALSE(ParsePlayReply(BuildRecordModeInFrame(), t0).handled);

    // At the time of the call: the acknowledgement of any other frame is
    // left alone; a play frame's takes the clock.
    const QDateTime end = RecordPlayState.EndTime;
    // With no time given, ParsePlayReply uses the current clock. A non-play frame leaves EndTime
    // alone, while a play frame sets StartTime between before and now.
    EXPECT_FALSE(ParsePlayReply(QByteArray("W\x01\x02\x03\x04\x05\x06\x06")).handled);
    EXPECT_EQ(RecordPlayState.EndTime, end);
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_TRUE(ParsePlayReply(RequestPlayRecord(2, t0.addSecs(100))).handled);
    EXPECT_GE(RecordPlayState.StartTime, before);
    EXPECT_LE(RecordPlayState.StartTime, QDateTime::currentDateTime());
}

// Play mode stays disabled until a read finds a used row. A click returns the step name, sets Mode
// 0 and TransferType 6, and blocks double-clicks during the exchange. The step sends "recording"
// with 3, and the reply reports 0 and clears TransferType.
TEST_F(RecordFixture, PlayModeButtonsFollowTheExchanges) {
    std::vector<int> told;
    PlayModeOverSink = [&](int err) { told.push_back(err); };
    RecordListButtons b;
    InitRecordListWindow(b);
    EXPECT_FALSE(b.playModeEnabled);
    RecordInfoTable[0].Used = 1;
    RecordListReadDone(b);
    EXPECT_TRUE(b.playModeEnabled);

    EXPECT_EQ(CommandPlayModeClick(b), "Comm_RecMode_In");
    EXPECT_EQ(RecordPlayState.Mode, 0);
    EXPECT_EQ(TransferType, 6);
    EXPECT_EQ(RecordRowDoubleClick(1), "");  // blocked while the exchange runs
    RunRecordTimerStep("Comm_RecMode_In", 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, QByteArray("recording"));
    EXPECT_EQ(sent[0].second, 3);
    EXPECT_TRUE(PlayModeLinkReply(sent[0].first));
    EXPECT_EQ(told, std::vector<int>({0}));
    EXPECT_EQ(TransferType, 0);
    CommandPlayModeOver(b, 0);
    EXPECT_EQ(RecordPlayState.Mode, 1);
    EXPECT_EQ(b.playModeCaption, 30403);
    EXPECT_TRUE(b.playModeEnabled);
    EXPECT_FALSE(b.readEnabled);

    // In play mode a double-click plays the row; an empty row does nothing.
    EXPECT_EQ(RecordRowDoubleClick(2), "");
    EXPECT_EQ(RecordRowDoubleClick(1), "play");
    RunRecordTimerStep("Play_Record", 1);
    EXPECT_EQ(sent.back().first, BuildPlayRecordFrame(0, 1));
    ParsePlayReply(sent.back().first);

    // Leaving fails: play mode stays on.
    EXPECT_EQ(CommandPlayModeClick(b), "Comm_RecMode_Out");
    // A failed leave reports -1, and CommandPlayModeOver keeps Mode 1 and the caption.
    PlayModeExchangeFailed(BuildRecordModeOutFrame());
    EXPECT_EQ(told.back(), -1);
    CommandPlayModeOver(b, -1);
    EXPECT_EQ(RecordPlayState.Mode, 1);
    EXPECT_EQ(b.playModeCaption, 30403);
    TransferType = 0;

    // Leaving succeeds; reading stays disabled.
    EXPECT_EQ(CommandPlayModeClick(b), "Comm_RecMode_Out");
    // After a successful leave, Mode is -1, reading stays disabled, and a double-click opens the
    // viewer on that row.
    EXPECT_TRUE(PlayModeLinkReply(BuildRecordModeOutFrame()));
    CommandPlayModeOver(b, 0);
    EXPECT_EQ(RecordPlayState.Mode, -1);
    EXPECT_EQ(b.playModeCaption, 30402);
    EXPECT_FALSE(b.readEnabled);
    EXPECT_EQ(RecordRowDoubleClick(1), "viewer");
    EXPECT_EQ(RecordIndex, 1);
}
