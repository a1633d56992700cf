// The recording jobs end to end: the list, the audio and the play mode
// against the simulated radio.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "radiolink/recordings.h"
#include "simlink.h"

using platform::MsgAnswer;
using testenv::Hex;
using testenv::SimLink;

// One SimLink serves the list read, the audio fetch and play mode in turn, so each later step
// relies on the RecordInfoTable filled by the first.
TEST(RecordingJobs, RecordingsListAudioAndPlayMode) {
    SimLink link;
    ASSERT_TRUE(link.ok);
    radiosim::Recording a, b;
    a.recordNo = 101;
    a.duration = 3;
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
    EXPECT_EQ(RecordInfoTable[2].Used, 0);

    // 20 bytes of audio: the blocks at offsets 0 and 16 only.
    RecordIndex = 1;
    LoadRecordEdit();
    // Earlier frames are dropped so only this job's frames are compared.
    link.sim.ClearFrames();
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartRecordAudioFetch());
    // 20 bytes need requests at offsets 0 and 16, enclosed by "PROGRAM", 0x02 and "END".
    EXPECT_EQ(link.frames(), (std::vector<QByteArray>{"PROGRAM", Hex("02"), BuildRecordDataFrame(0, 0),
                                                      BuildRecordDataFrame(0, 16), "END"}));
    EXPECT_EQ(RecordAudioEdit.Audio, a.audio);
    EXPECT_EQ(RecordAudioEdit.Reserved, 1);
    EXPECT_TRUE(CanCloseRecordViewer());

    // Play mode: enter, play row 2, leave.
    RecordListButtons buttons;
    InitRecordListWindow(buttons);
    RecordListReadDone(buttons);
    // The exchange result goes to CommandPlayModeOver, which updates the buttons.
    PlayModeOverSink = [&](int err) { CommandPlayModeOver(buttons, err); };
    link.sim.ClearFrames();
    QString step = CommandPlayModeClick(buttons);
    ASSERT_EQ(step, "Comm_RecMode_In");
    // Running the step the click returned puts the simulator into play mode and sets Mode to 1.
    RunRecordTimerStep(step, 0);
    EXPECT_TRUE(link.sim.PlayMode());
    EXPECT_EQ(RecordPlayState.Mode, 1);
    EXPECT_EQ(buttons.playModeCaption, 30403);
    EXPECT_EQ(TransferType, 0);

    // Row 2 is recording b, and its play frame equals BuildPlayRecordFrame(1, 1).
    ASSERT_EQ(RecordRowDoubleClick(2), "play");
    RunRecordTimerStep("Play_Record", 2);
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
    // The whole session sends only "recording", the play frame and "END".
    EXPECT_EQ(link.frames(), (std::vector<QByteArray>{"recording", Hex("5A 00 00 00 01 01 5C 06"), "END"}));
    PlayModeOverSink = nullptr;
}

TEST(RecordingJobs, RecordingListIsReadEntryByEntry) {
    SimLink link;
    radiosim::Recording a, b;
    a.recordNo = 11;
    a.audio = QByteArray(40, 'x');
    b.recordNo = 12;
    link.sim.SetRecordings({a, b});
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartRecordListRead());
    SendLinkCommand();
    EXPECT_EQ(link.frames().size(), 2u + 1u + 2u + 1u);  // link-up, identify, 'X', two 'V', END
    EXPECT_EQ(RecordInfoTable[0].RecordNo, 11);
    EXPECT_EQ(RecordInfoTable[0].AudioSize, 40);
    EXPECT_EQ(RecordInfoTable[1].RecordNo, 12);
    EXPECT_EQ(link.messages().back(), "T2004");
    EXPECT_EQ(TransferType, 0);
}
