// Radio jobs end to end: the real serial code against the simulated radio on a
// pseudo-terminal.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "platform/profile.h"
#include "platform/progfolder.h"
#include "radioimage/blockmap.h"
#include "radioimage/passwordblock.h"
#include "radiolink/bootpic.h"
#include "radiolink/commlog.h"
#include "radiolink/recordings.h"
#include "simlink.h"

using platform::MsgAnswer;
using radiosim::Fault;
using radiosim::FaultKind;
using testenv::Hex;
using testenv::kFaultScale;
using testenv::SimLink;

namespace {

// Shorthand for the read frame of one block address.
QByteArray R(uint32_t addr) { return BlockReadFrame(addr); }

int CountFrames(const std::vector<QByteArray>& frames, const QByteArray& f) {
    return int(std::count(frames.begin(), frames.end(), f));
}

bool HasCommand(const std::vector<QByteArray>& frames, char c) {
    // Tells whether any sent frame begins with command byte c.
    return std::any_of(frames.begin(), frames.end(), [c](const QByteArray& f) { return f[0] == c; });
}

// The data's radio password for one test; the empty one afterwards.
struct ScopedDataPassword {
    explicit ScopedDataPassword(const QString& pw) { Data.SettingsData.OptionSet.PowerOnPassword = pw; }
    ~ScopedDataPassword() { Data.SettingsData.OptionSet.PowerOnPassword = QString(); }
};

// After every job, finished or failed, the transfer type, the port handle and the step counter
// must all be back at 0.
void ExpectIdle() {
    EXPECT_EQ(TransferType, 0);
    EXPECT_EQ(CommHandleValue, 0);
    EXPECT_EQ(CommStep, 0);
}

}  // namespace

TEST(RadioJobs, RadioInformationJobSendsTheTwentyTwoFramesAndDecodesTheIdentity) {
    SimLink link;
    ASSERT_TRUE(link.ok);
    link.sim.SetBandCode(35);
    link.sim.SetFirmware(QByteArray("103\0", 4));
    link.sim.SetHardware(0x10);
    link.sim.Poke(0x2FA0030, "SN-0001");

    ASSERT_TRUE(StartRadioJob(3));

    // 22 frames: PROGRAM, 02, 03, 04, the password block read, the sixteen blocks from 0x2FA0000
    // to 0x2FA00F0, then END. The block at 0x2FA0020 is read twice.
    std::vector<QByteArray> want = {"PROGRAM", Hex("02"), Hex("03"), Hex("04"), Hex("52 02 FA 00 20 10")};
    for (uint32_t a = 0x2FA0000; a <= 0x2FA00F0; a += 16) want.push_back(R(a));
    want.push_back("END");
    EXPECT_EQ(link.frames(), want);
    EXPECT_EQ(RadioModel, "R204KV");
    EXPECT_EQ(RadioBandCode, 35);
    EXPECT_EQ(RadioFwVersion, "1.03");
    EXPECT_EQ(RadioHwVersion, "V100");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ImageBuffer() + 0x2FA0030), 7), "SN-0001");
    EXPECT_TRUE(link.messages().isEmpty());
    ExpectIdle();
    // The stored port handle in the setup file is back to "0" once the job ends.
    EXPECT_EQ(platform::GetProfileString("language", "CommHandle", "x", 64,
                                         platform::AppPath("\\language\\mysetup.ini")),
              "0");
}

TEST(RadioJobs, ADroppedReplyIsResentWithTheSameBytes) {
    SimLink link(kFaultScale);
    link.sim.AddFault({FaultKind::NoReply, 'R', 0x2FA0040, 1});
    // One reply is dropped for a block read and one for the 03 frame. Each frame is sent once
    // more, the resend directly after the lost one.
    link.sim.AddFault({FaultKind::NoReply, 0x03, -1, 1});
    ASSERT_TRUE(StartRadioJob(3));
    const auto f = link.frames();
    EXPECT_EQ(CountFrames(f, R(0x2FA0040)), 2);
    EXPECT_EQ(CountFrames(f, Hex("03")), 2);
    auto it = std::find(f.begin(), f.end(), R(0x2FA0040));
    ASSERT_NE(it + 1, f.end());
    EXPECT_EQ(*(it + 1), R(0x2FA0040));
    EXPECT_EQ(f.back(), "END");
}

TEST(RadioJobs, RetryAfterThreeFailuresStartsAgainFromTheLinkUp) {
    SimLink link(kFaultScale);
    link.sim.AddFault({FaultKind::NoReply, 'R', 0x2FA0050, 3});
    // The queued Retry answers the question asked after three failed sends.
    link.ui.answer(MsgAnswer::Retry);
    ASSERT_TRUE(StartRadioJob(3));
    EXPECT_EQ(link.messages(), QStringList{"T2003"});
    const auto f = link.frames();
    EXPECT_EQ(CountFrames(f, "PROGRAM"), 2);
    // The first run sends 5 frames up to the password read, then 0x2FA0000 to 0x2FA0040, then
    // 0x2FA0050 three times. The full second run adds one more send of 0x2FA0050.
    EXPECT_EQ(CountFrames(f, R(0x2FA0050)), 4);
    // the second run reads the whole plan again, password block first
    EXPECT_EQ(CountFrames(f, R(0x2FA0020)), 4);
    // 13 frames up to the third failed read, then the whole job again
    EXPECT_EQ(f.size(), 13u + 22u);
    ExpectIdle();
}

TEST(RadioJobs, CancelAfterThreeFailuresEndsTheJobAndANewLinkUpWorks) {
    SimLink link(kFaultScale);
    link.sim.AddFault({FaultKind::NoReply, 'R', 0x2FA0050, 3});
    // The queued Cancel answers the retry question, and the job then fails with its own text
    // without sending END.
    link.ui.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(StartRadioJob(3));
    EXPECT_EQ(link.messages(), (QStringList{"T2003", "T2008"}));
    EXPECT_FALSE(CountFrames(link.frames(), "END"));
    ExpectIdle();

    // the abandoned session does not stop the radio from linking again
    link.sim.ClearFrames();
    EXPECT_TRUE(StartRadioJob(3));
    // A clean new run sends the full 22 frames.
    EXPECT_EQ(link.frames().size(), 22u);
}

// A radio of another model, or with a band code the program has no table for
// (its data could be saved but never opened again), is refused right after
// the identification: no block is read and the program keeps its own model,
// band and the radio identity it had.
TEST(RadioJobs, AnotherModelOrAnUnknownBandIsRefusedBeforeAnyBlock) {
    struct Case {
        QByteArray model;
        uint8_t band;
    };
    // One other model and four band codes that the program refuses. Both a data read (job 1) and
    // an information job (job 3) must stop after the identify frame.
    const Case radios[] = {{"R204KX", 0}, {"R204KV", 12}, {"R204KV", 31}, {"R204KV", 37}, {"R204KV", 255}};
    for (const Case& radio : radios) {
        for (auto [job, failure] : {std::pair{1, "T2006"}, {3, "T2008"}}) {
            SCOPED_TRACE(radio.model.toStdString() + " band " + std::to_string(radio.band) + " job " + std::to_string(job));
            SimLink link;
            link.sim.SetModel(radio.model);
            link.sim.SetBandCode(radio.band);
            // A preset value that must survive, showing the refused radio's band is not taken
            // over.
            RadioBandCode = 7;
            const int band = BandCode;
            const QString bandText = BandText;
            EXPECT_FALSE(StartRadioJob(job));
            EXPECT_EQ(link.messages(), (QStringList{"T99107", failure}));
            EXPECT_EQ(link.frames(), (std::vector<QByteArray>{"PROGRAM", Hex("02")}));
            EXPECT_EQ(RadioModel, "R204KV");
            EXPECT_EQ(RadioBandCode, 7);
            EXPECT_EQ(BandCode, band);
            EXPECT_EQ(BandText, bandText);
            ExpectIdle();
        }
    }
}

// A write to a radio of another band (or an unknown one) stops at the band
// check; the radio's model and band are not taken over.
TEST(RadioJobs, AWriteToARadioOfAnotherBandWritesNothing) {
    for (uint8_t band : {3, 12}) {
        SCOPED_TRACE(int(band));
        SimLink link;
        link.sim.SetBandCode(band);
        link.sim.SetModel("R204KX");
        RadioBandCode = 0;
        // The data's band is 0 while the radio reports 3 or 12, so the write must stop at the band
        // check.
        CommJobHooks().dataBandCode = [] { return 0; };
        EXPECT_FALSE(StartRadioJob(2));
        EXPECT_EQ(link.messages(), (QStringList{"T2007", "T99005"}));
        EXPECT_EQ(link.frames(), (std::vector<QByteArray>{"PROGRAM", Hex("02")}));
        EXPECT_EQ(RadioModel, "R204KV");
        EXPECT_EQ(RadioBandCode, 0);
        ExpectIdle();
    }
}

TEST(RadioJobs, AReadFromARadioOfAnotherBandTakesTheRadiosBand) {
    SimLink link;
    link.sim.SetBandCode(33);
    int tookBand = -1, unpacked = 0, finished = 0;
    // The data's band is 0 and the radio's is 33. A read takes the radio's band through the hook,
    // then unpacks, finishes and redraws once each.
    CommJobHooks().dataBandCode = [] { return 0; };
    CommJobHooks().setRadioModelToData = [&](int code, const QString&) { tookBand = code; };
    CommJobHooks().dataReadFinished = [&] { ++finished; };
    SetImageUnpacker([&] { ++unpacked; });
    testenv::RecordingViews views;
    ASSERT_TRUE(StartRadioJob(1));
    EXPECT_EQ(tookBand, 33);
    EXPECT_EQ(unpacked, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(views.fullRedraws, 1);
    EXPECT_EQ(link.messages(), QStringList{"T2004"});
    EXPECT_EQ(link.ui.formsShown, QStringList{"FrmProgress"});
}

TEST(RadioJobs, WriteSendsExactlyTheMarkedBlocksAndThePasswordBlock) {
    SimLink link;
    link.sim.Poke(0x2FA0020, Hex("01 02 03 04 05 06 07 08 FF FF FF FF 0D 0E 0F 10"));
    // The builder marks two blocks and fills the password block. ImageBuilt = -1 lets the write go
    // on, while 0 ends it, as a later test shows.
    SetImageBuilder([] {
        ImageBuilt = -1;
        MarkTouchedBlocks(0x800000, 16);  // sixteen 00 bytes
        ImageBuffer()[0x800020] = 0x41;
        MarkTouchedBlocks(0x800020, 1);
        PutPasswordBlock(QStringLiteral("12"));
    });
    std::vector<int> progress;
    CommJobHooks().progressValue = [&](int p) { progress.push_back(p); };

    ASSERT_TRUE(StartRadioJob(2));
    const auto f = link.frames();
    // Nine frames: PROGRAM, 02, 03, 04, the password block read, writes to 0x800000 and 0x800020,
    // the password block write, and END.
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f[4], R(0x2FA0020));
    EXPECT_EQ(f[5], Hex("57 00 80 00 00 10 00000000000000000000000000000000 90 06"));
    EXPECT_EQ(f[6][0], 'W');
    EXPECT_EQ(link.sim.Peek(0x800020, 1), "A");
    // The radio's block keeps its other bytes, and only the four password bytes become "12" padded
    // with 00.
    EXPECT_EQ(link.sim.Peek(0x2FA0020, 16), Hex("01 02 03 04 05 06 07 08 31 32 00 00 0D 0E 0F 10"));
    EXPECT_EQ(f.back(), "END");
    EXPECT_EQ(link.messages(), QStringList{"T2005"});
    EXPECT_EQ(progress.back(), 100);
    ExpectIdle();
}

// The read logs the preparation of the image and of the passes; the write
// logs no such lines.
TEST(RadioJobs, OnlyTheReadLogsItsPreparation) {
    const QStringList preparation = {QString::fromUtf8("初始化读取数据"), QString::fromUtf8("初始化读取数据完毕"),
                                     QString::fromUtf8("初始化读取优化"), QString::fromUtf8("初始化读取优化完毕")};
    for (int job : {1, 2}) {
        SCOPED_TRACE(job);
        SimLink link;
        SetImageUnpacker([] {});
        SetImageBuilder([] {
            ImageBuilt = -1;
            PutPasswordBlock(DataPassword());
        });
        // -1 turns on the communication log for this job.
        CommLogOn = -1;
        ClearCommLog();
        link.ui.answer(MsgAnswer::No);  // no log viewer after the read
        ASSERT_TRUE(StartRadioJob(job));
        QStringList events;
        for (long i = 0; i < CommLogCount; ++i) {
            const QString line = CommLogLine(i);
            // Lines beginning "PC " record frames. For event lines only the name before the first
            // colon is kept.
            if (!line.startsWith("PC ")) events << line.section(':', 0, 0);
        }
        for (const QString& e : preparation) EXPECT_EQ(events.contains(e), job == 1) << e.toStdString();
    }
}

TEST(RadioJobs, AFailedImageBuildEndsTheWriteWithoutWriting) {
    SimLink link;
    // A failed build still closes the session with END but sends no write.
    SetImageBuilder([] { ImageBuilt = 0; });
    EXPECT_FALSE(StartRadioJob(2));
    EXPECT_FALSE(HasCommand(link.frames(), 'W'));
    EXPECT_EQ(link.frames().back(), "END");
    EXPECT_EQ(link.messages(), (QStringList{"T2007", "T99005"}));
    ExpectIdle();
}

TEST(RadioJobs, PasswordPrompt) {
    struct Case {
        const char* name;
        QByteArray radio;   // password in the radio, empty = FF FF FF FF
        QString data;       // the data's password
        QString typedBefore;
        int prompt;         // -1 no prompt, 0 Cancel, 1 OK with `answer`
        QString answer;
        bool ok;
    };
    const Case cases[] = {
        {"no password in the radio", "", "", "", -1, "", true},
        {"data password matches", "1234", "1234", "", -1, "", true},
        {"typed earlier in the run", "1234", "", "1234", -1, "", true},
        {"right answer", "1234", "", "", 1, "1234", true},
        {"wrong answer", "1234", "", "", 1, "9999", false},
        {"cancelled", "1234", "", "", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimLink link;
        if (c.radio.isEmpty())
            link.sim.SetPassword("");
        else
            link.sim.SetPassword(c.radio);
        const ScopedDataPassword data(c.data);
        TypedPassword = c.typedBefore;
        QString offered = "unset";
        // Records what the password form was loaded with, and answers OK with the case's answer or
        // Cancel, as the case says.
        link.ui.onForm("FrmPassWord", [&] {
            offered = PasswordPrompt::Load();
            if (c.prompt == 1) PasswordPrompt::Accept(c.answer);
            return c.prompt;
        });
        EXPECT_EQ(StartRadioJob(2), c.ok);
        EXPECT_EQ(link.ui.formsShown.contains("FrmPassWord"), c.prompt >= 0);
        if (c.prompt >= 0) {
            // The form offers the password typed earlier in the run.
            EXPECT_EQ(offered, c.typedBefore);
        }
        EXPECT_EQ(HasCommand(link.frames(), 'W'), c.ok);
        if (!c.ok) {
            EXPECT_EQ(link.messages(), QStringList{"T2007"});
        }
        if (c.prompt == 1 && c.ok) {
            // reused silently for the rest of the run: a radio-information
            // job reads the block twice and asks nothing
            link.sim.SetPassword(c.radio);
            link.ui.formsShown.clear();
            EXPECT_TRUE(StartRadioJob(3));
            EXPECT_FALSE(link.ui.formsShown.contains("FrmPassWord"));
        }
        ExpectIdle();
    }
}

TEST(RadioJobs, FaultyRepliesAreCollectedOrRefusedAndResent) {
    struct Case {
        FaultKind kind;
        int sends;  // 'R' frames sent for the faulty block
        int delayMs = 30;
    };
    // Split and over-long replies are collected into one answer, so one send. Wrong, incomplete or
    // garbage replies are refused and the block is sent again.
    const Case cases[] = {
        {FaultKind::Split, 1},        {FaultKind::ExtraBytes, 1}, {FaultKind::WrongSum, 2},
        {FaultKind::WrongAddress, 2}, {FaultKind::MissingAck, 2}, {FaultKind::Garbage, 2},
        {FaultKind::Late, 2, 1000},  // after the read gave up: taken as the answer to the resend
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        SimLink link(kFaultScale);
        link.sim.AddFault({c.kind, 'R', 0x2FA0040, 1, c.delayMs});
        EXPECT_TRUE(StartRadioJob(3));
        EXPECT_EQ(CountFrames(link.frames(), R(0x2FA0040)), c.sends);
        EXPECT_EQ(link.frames().back(), "END");
        EXPECT_TRUE(link.messages().isEmpty());
    }
}

TEST(RadioJobs, ARadioThatAnswersGarbageNothingOrHangsUpEndsTheJob) {
    struct Case {
        Fault fault;
        QStringList texts;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {{FaultKind::Garbage, 0, -1, 1000}, {"T2003", "T2006"}, MsgAnswer::Cancel},
        {{FaultKind::NoReply, 0, -1, 1000}, {"T2003", "T2006"}, MsgAnswer::Cancel},
        // identify is not a step that offers Retry
        {{FaultKind::Garbage, 0x02, -1, 3}, {"T99017", "T2006"}, MsgAnswer::Cancel},
        // the line goes away in pass 2; Retry cannot help either
        {{FaultKind::HangUp, 'R', 0x24C1300, 1}, {"T2003", "T2003", "T2006"}, MsgAnswer::Retry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.texts.join(",")));
        SimLink link(kFaultScale);
        int unpacked = 0;
        SetImageUnpacker([&] { ++unpacked; });
        link.sim.AddFault(c.fault);
        link.ui.answer(c.answer);
        link.ui.answer(MsgAnswer::Cancel);
        EXPECT_FALSE(StartRadioJob(1));
        EXPECT_EQ(link.messages(), c.texts);
        EXPECT_FALSE(CountFrames(link.frames(), "END"));
        // A failed read never unpacks the image.
        EXPECT_EQ(unpacked, 0);
        ExpectIdle();
    }
}

TEST(RadioJobs, AMissingAcknowledgementOfTheClosingEndStillSucceeds) {
    SimLink link(kFaultScale);
    // All three END frames go unanswered, yet the job counts as a success with no message.
    link.sim.AddFault({FaultKind::NoReply, 'E', -1, 3});
    EXPECT_TRUE(StartRadioJob(3));
    EXPECT_EQ(CountFrames(link.frames(), "END"), 3);
    EXPECT_TRUE(link.messages().isEmpty());
}

TEST(RadioJobs, ReadPlansRecordsFromTheBitmapsReadBefore) {
    SimLink link;
    // contacts: 0 and 2 used (clear bits), 0 names record 7, 2 an impossible one
    QByteArray contactBitmap(1250, char(0xFF));
    contactBitmap[0] = char(0xFA);
    // 1250 bitmap bytes take 79 blocks (1250 / 16 = 78.1), which is why the password block follows
    // at index 4 + 79.
    link.sim.Poke(0x2640000, contactBitmap);
    link.sim.Poke(0x2600000, Hex("07000000"));
    link.sim.Poke(0x2600008, Hex("204E0000"));  // 20000
    link.sim.Poke(0x24C1500, Hex("02"));         // channel 1
    link.sim.Poke(0x800040, "CHANNEL-2");

    ASSERT_TRUE(StartRadioJob(1));
    const auto f = link.frames();
    EXPECT_EQ(CountFrames(f, R(0x26002B0)), 0);
    for (uint32_t a : {0x26802B0u, 0x26802C0u, 0x26802D0u, 0x26802E0u, 0x26802F0u, 0x2680300u, 0x2680310u})
        EXPECT_EQ(CountFrames(f, R(a)), 1) << std::hex << a;
    // Channel 1's four blocks are read, and channel 0's block, unused, is not.
    for (uint32_t a : {0x800040u, 0x800050u, 0x800060u, 0x800070u}) EXPECT_EQ(CountFrames(f, R(a)), 1);
    EXPECT_EQ(CountFrames(f, R(0x800000)), 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ImageBuffer() + 0x800040), 9), "CHANNEL-2");
    // pass 3 in address order: the contact bitmap (79 blocks), the password
    // block; then pass 2 starts with the slots of the used contacts
    EXPECT_EQ(f[4], R(0x2640000));
    EXPECT_EQ(f[4 + 79], R(0x2FA0020));
    EXPECT_EQ(f[4 + 80], R(0x1042000));
}

TEST(RadioJobs, OnlyOneJobAtATime) {
    SimLink link;
    // A nonzero TransferType counts as a running job, so nothing is sent and the value is left as
    // it was.
    TransferType = 7;
    EXPECT_FALSE(StartRadioJob(1));
    EXPECT_TRUE(link.frames().empty());
    EXPECT_EQ(TransferType, 7);
    TransferType = 0;
}

TEST(RadioJobs, APortThatCannotBeOpenedIsReported) {
    SimLink link;
    // A port number that cannot be opened ends the job with the port-error text.
    ComPortNo = 77;
    EXPECT_FALSE(StartRadioJob(3));
    EXPECT_EQ(link.messages(), QStringList{"T2002"});
    ExpectIdle();
}

TEST(RadioJobs, TheCommunicationLogRecordsFramesButNotThePassword) {
    SimLink link;
    link.sim.SetPassword("1234");
    const ScopedDataPassword data(QStringLiteral("1234"));
    // -1 logs this job and 0 turns logging off again before the log is read.
    CommLogOn = -1;
    ASSERT_TRUE(StartRadioJob(2));
    CommLogOn = 0;
    QStringList lines;
    for (long i = 0; i < CommLogCount; ++i) lines << CommLogLine(i);
    const QString all = lines.join('\n');
    EXPECT_TRUE(all.contains("PC Tx:50 52 4F 47 52 41 4D")) << qPrintable(all);
    EXPECT_FALSE(all.contains("31 32 33 34"));
    // The password bytes 31 32 33 34 never show. The block's read and its write each show 2A 2A 2A
    // 2A in their place.
    EXPECT_EQ(all.count("2A 2A 2A 2A"), 2);  // the block read and its write
}

TEST(RadioJobs, NoJobStartsWhileAnotherRuns) {
    SimLink link;
    TransferType = 3;
    // A picture counts as loaded, so only the running job can be what refuses the picture write.
    BootImageLoaded = true;
    EXPECT_FALSE(StartBootRead());
    EXPECT_FALSE(StartBootWrite());
    EXPECT_FALSE(StartRecordListRead());
    EXPECT_EQ(TransferType, 3);
    EXPECT_TRUE(link.frames().empty());
    TransferType = 0;
}
