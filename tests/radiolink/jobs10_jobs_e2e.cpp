// The boot-picture, recording, radio-information and log jobs end to end:
// the windows' own start routines, the real link and the simulated radio.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "radiolink/bootpic.h"
#include "radiolink/radioinfo.h"
#include "radiolink/recordings.h"
#include "simlink.h"

#include <QRegularExpression>

using platform::MsgAnswer;
using testenv::Hex;
using testenv::kFaultScale;
using testenv::SimLink;

namespace {

// This copies the fixed-size image into a QByteArray so it can be compared with the simulated
// radio's memory and with other images.
QByteArray Bytes(const BootImageBytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())); }

}  // namespace

TEST(Jobs10EndToEnd, BootPictureWrittenThenReadBackIsIdentical) {
    SimLink link;
    ASSERT_TRUE(link.ok);
    // The pattern changes with both the byte and its 256-byte page, so a block sent to the wrong
    // address or out of order shows up in the comparison.
    for (int i = 0; i < kBootImageBytes; ++i) BootImage[size_t(i)] = uint8_t(i * 13 + i / 256);
    BootImageLoaded = true;
    const BootImageBytes written = BootImage;

    // An Ok answer confirms the write question that comes before any frame is sent.
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartBootWrite());
    // This runs the step the window's timer would run; the whole transfer finishes inside this
    // call.
    SendLinkCommand();  // the window's timer
    auto f = link.frames();
    // The frames are PROGRAM, the 02 frame, 2560 block writes of 16 bytes each covering the whole
    // image, then END.
    ASSERT_EQ(f.size(), 2u + 2560u + 1u);
    EXPECT_EQ(f[0], "PROGRAM");
    EXPECT_EQ(f[1], Hex("02"));
    for (int i = 0; i < 2560; ++i)
        ASSERT_EQ(f[size_t(2 + i)], BlockWriteFrame(kBootAreaAddress + 16u * uint32_t(i), written.data() + 16 * i)) << i;
    EXPECT_EQ(f.back(), "END");
    EXPECT_EQ(link.sim.Peek(kBootAreaAddress, kBootImageBytes), Bytes(written));
    // A successful write ends with message T2005 and sets TransferType back to 0.
    EXPECT_EQ(link.messages().back(), "T2005");
    EXPECT_EQ(TransferType, 0);

    // The image is zeroed, so only bytes that really come back from the radio can make it match
    // again.
    BootImage.fill(0);
    link.sim.ClearFrames();
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartBootRead());
    SendLinkCommand();
    f = link.frames();
    // Exactly the 2560 block reads in order, then END: no 03, 04 or password read.
    ASSERT_EQ(f.size(), 2u + 2560u + 1u);
    for (int i = 0; i < 2560; ++i) ASSERT_EQ(f[size_t(2 + i)], BlockReadFrame(kBootAreaAddress + 16u * uint32_t(i))) << i;
    EXPECT_EQ(f.back(), "END");
    EXPECT_EQ(Bytes(BootImage), Bytes(written));
    // A successful read ends with message T2004.
    EXPECT_EQ(link.messages().back(), "T2004");
}

TEST(Jobs10EndToEnd, BootPictureReadThatFailsLeavesThePicture) {
    SimLink link(kFaultScale);
    BootImage.fill(0x11);
    // One block read gets no reply. The Cancel answer to the retry prompt then ends the job with
    // T2006.
    link.sim.AddFault({radiosim::FaultKind::NoReply, 'R', 0x42C0100, 3});
    link.ui.answer(MsgAnswer::Ok);      // the question
    link.ui.answer(MsgAnswer::Cancel);  // retry or cancel
    ASSERT_TRUE(StartBootRead());
    SendLinkCommand();
    EXPECT_EQ(link.messages().back(), "T2006");
    // No byte of the failed read reaches BootImage, so the 0x11 fill stays whole.
    EXPECT_TRUE(std::all_of(BootImage.begin(), BootImage.end(), [](uint8_t b) { return b == 0x11; }));
    EXPECT_EQ(TransferType, 0);
}

TEST(Jobs10EndToEnd, RecordingsListAudioAndPlayMode) {
    SimLink link;
    ASSERT_TRUE(link.ok);
    radiosim::Recording a, b;
    a.recordNo = 101;
    a.duration = 3;
    // Recording a has 20 audio bytes, one full 16-byte block plus 4 bytes, so two data reads are
    // needed.
    for (int i = 0; i < 20; ++i) a.audio.append(char(0xA0 + i));
    b.recordNo = 102;
    b.duration = 60;
    b.audio = QByteArray(5, 'b');
    link.sim.SetRecordings({a, b});

    // The list.
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartRecordListRead());
    SendLinkCommand();
    EXPECT_EQ(RecordInfoTable[0].RecordNo, 101);
    EXPECT_EQ(RecordInfoTable[1].RecordNo, 102);
    // Only two recordings exist, so the third table entry stays unused.
    EXPECT_EQ(RecordInfoTable[2].Used, 0);

    // 20 bytes of audio: the blocks at offsets 0 and 16 only.
    RecordIndex = 1;
    LoadRecordEdit();
    link.sim.ClearFrames();
    link.ui.answer(MsgAnswer::Ok);
    // The audio fetch finishes inside this call, with no timer step, so its frames are already
    // there right after it.
    ASSERT_TRUE(StartRecordAudioFetch());
    EXPECT_EQ(link.frames(), (std::vector<QByteArray>{"PROGRAM", Hex("02"), BuildRecordDataFrame(0, 0),
                                                      BuildRecordDataFrame(0, 16), "END"}));
    EXPECT_EQ(RecordAudioEdit.Audio, a.audio);
    EXPECT_EQ(RecordAudioEdit.Reserved, 1);
    EXPECT_TRUE(CanCloseRecordViewer());

    // Play mode: enter, play row 2, leave.
    RecordListButtons buttons;
    InitRecordListWindow(buttons);
    RecordListReadDone(buttons);
    // The end of each play-mode step is routed to CommandPlayModeOver together with these buttons.
    PlayModeOverSink = [&](int err) { CommandPlayModeOver(buttons, err); };
    link.sim.ClearFrames();
    // CommandPlayModeClick only returns the step name, and RunRecordTimerStep carries it out the
    // way the window's timer would.
    QString step = CommandPlayModeClick(buttons);
    ASSERT_EQ(step, "Comm_RecMode_In");
    RunRecordTimerStep(step, 0);
    EXPECT_TRUE(link.sim.PlayMode());
    EXPECT_EQ(RecordPlayState.Mode, 1);
    EXPECT_EQ(buttons.playModeCaption, 30403);
    EXPECT_EQ(TransferType, 0);

    ASSERT_EQ(RecordRowDoubleClick(2), "play");
    RunRecordTimerStep("Play_Record", 2);
    // Playing row 2 sends this one frame, and the job is over at once, with TransferType and
    // CommHandleValue back to 0.
    EXPECT_EQ(link.frames().back(), Hex("5A 00 00 00 01 01 5C 06"));
    EXPECT_EQ(RecordPlayState.Playing, 1);
    EXPECT_EQ(TransferType, 0);
    EXPECT_EQ(CommHandleValue, 0);

    step = CommandPlayModeClick(buttons);
    ASSERT_EQ(step, "Comm_RecMode_Out");
    RunRecordTimerStep(step, 0);
    EXPECT_FALSE(link.sim.PlayMode());
    EXPECT_EQ(RecordPlayState.Mode, -1);
    EXPECT_FALSE(buttons.readEnabled);
    // Since the frames were cleared before entering play mode, the whole session is recording, the
    // play frame, then END.
    EXPECT_EQ(link.frames(), (std::vector<QByteArray>{"recording", Hex("5A 00 00 00 01 01 5C 06"), "END"}));
    PlayModeOverSink = nullptr;
}

TEST(Jobs10EndToEnd, RadioInformationWindowShowsTheBlockRead) {
    SimLink link;
    link.sim.SetBandCode(34);
    // A model field of all 0xFF bytes decodes to an empty model, which selects item 0.
    link.sim.Poke(0x2FA0010, QByteArray(7, char(0xFF)));
    link.sim.Poke(0x2FA0030, "SERIAL0123456789");  // 16 bytes, no terminator
    link.sim.Poke(0x2FA0040, "2024-01-02");
    // The sales area ends at its NUL, giving "12".
    link.sim.Poke(0x2FA002C, QByteArray("12\0\xFF", 4));
    EmgView view;
    // The scripted handler builds the view from the globals at the moment the window would open,
    // so it sees exactly what the job decoded.
    link.ui.onForm("FrmEMG", [&] {
        view = BuildEmgView(RadioInfoData, RadioFwVersion, 1);
        return 1;
    });
    ASSERT_TRUE(StartRadioJob(3));
    EXPECT_EQ(link.ui.formsShown, QStringList{"FrmEMG"});
    EXPECT_EQ(RadioInfoData.Model, "");
    EXPECT_EQ(view.modelIndex, 0);
    EXPECT_EQ(view.text[0], "12");
    EXPECT_EQ(view.text[1], "SERIAL0123456789");
    EXPECT_EQ(view.text[2], "2024-01-02");
    EXPECT_EQ(view.text[14], "1.03");
    EXPECT_EQ(view.bandIndex, 2);  // "Band 3"
    // The band text is split on line breaks so the check does not depend on the separator.
    EXPECT_EQ(view.bandText.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts),
              (QStringList{"VHF Rx(136 - 174 MHz)", "VHF Tx(144 - 148 MHz)"}));
}

TEST(Jobs10EndToEnd, FailedRadioInformationShowsNoWindow) {
    SimLink link(kFaultScale);
    // The read at 0x2FA0040 never gets a reply. After Cancel the job fails with T2008 and the
    // information window is never asked for.
    link.sim.AddFault({radiosim::FaultKind::NoReply, 'R', 0x2FA0040, 3});
    link.ui.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(StartRadioJob(3));
    EXPECT_TRUE(link.ui.formsShown.isEmpty());
    EXPECT_EQ(link.messages().back(), "T2008");
}

TEST(Jobs10EndToEnd, LogIsKeptWhileOffAndOfferedAfterARead) {
    SimLink link;
    // The unpacking step after a read is replaced with nothing, so job 1 changes no data.
    SetImageUnpacker([] {});
    CommLogOn = -1;
    // No declines the offer to show the communication data, so the job does not stop to show it.
    link.ui.answer(MsgAnswer::No);
    ASSERT_TRUE(StartRadioJob(1));
    EXPECT_TRUE(link.messages().contains(QString::fromUtf8("显示通信数据")));
    EXPECT_TRUE(CommLogLine(0).startsWith(QString::fromUtf8("打开串口:")));
    QStringList lines;
    for (long i = 0; i < CommLogCount; ++i) lines << CommLogLine(i);
    // The log holds each frame as hex bytes with a PC Tx or PC Rx prefix; this line is the PROGRAM
    // frame, and below it comes END.
    EXPECT_TRUE(lines.contains("PC Tx:50 52 4F 47 52 41 4D "));
    EXPECT_TRUE(lines.contains("PC Rx:4C 4B 06 "));
    EXPECT_TRUE(lines.contains(QString("PC Tx:") + "45 4E 44 "));

    // Off: a job adds nothing, the earlier lines stay, and nothing is asked.
    CommLogOn = 0;
    const long count = CommLogCount;
    const QString first = CommLogLine(0);
    const int shown = int(link.messages().size());
    ASSERT_TRUE(StartRadioJob(1));
    EXPECT_EQ(CommLogCount, count);
    EXPECT_EQ(CommLogLine(0), first);
    EXPECT_FALSE(link.messages().mid(shown).contains(QString::fromUtf8("显示通信数据")));
}

TEST(Jobs10EndToEnd, NoJobStartsWhileAnotherRuns) {
    SimLink link;
    // A non-zero TransferType marks a running job. The image is marked loaded, so the write is
    // refused only because of that job.
    TransferType = 3;
    BootImageLoaded = true;
    EXPECT_FALSE(StartBootRead());
    EXPECT_FALSE(StartBootWrite());
    EXPECT_FALSE(StartRecordListRead());
    EXPECT_EQ(TransferType, 3);
    EXPECT_TRUE(link.frames().empty());
    TransferType = 0;
}
