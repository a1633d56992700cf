// The boot-picture window: the picture shown, the progress of a transfer, and a
// write against the simulated radio.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/forms/qtui.h"
#include "radiolink/bootpic.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/frm_pic.h"
#include "radiolink/forms/radiolinkforms.h"
#include "radiolink/linkhooks.h"
#include "simlink.h"
#include "testenv.h"

TEST(FrmPic, PictureWindowShowsTheLastPictureAndItsProgress) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    BootImage.fill(0xFF);
    BootImageToPicture();
    {
        Frm_Pic f;
        ASSERT_FALSE(f.Picture1->pixmap().isNull());
        EXPECT_EQ(f.Picture1->pixmap().toImage().pixel(5, 5) & 0xFFFFFF, qRgb(248, 252, 248) & 0xFFFFFF);
        f.show();
        CommLinkHooks().openCommPort = [] { return true; };
        ui.answer(platform::MsgAnswer::Ok);
        f.Command_Read->click();
        EXPECT_EQ(TransferType, 7);
        EXPECT_TRUE(f.Timer_Comm->isActive());
        f.Timer_Comm->stop();
        ReadNextBootBlock();
        for (int i = 0; i < 1280; ++i) ReadNextBootBlock();
        EXPECT_EQ(f.ProgressBar1->value(), 50);
    }
    EXPECT_FALSE(BootProgressSink);
    ResetCommLinkHooks();
    TransferType = 0;
}

// A picture write from the window against the simulated radio: Open Picture
// and Open Bin are disabled while it runs, and a picture loaded half-way
// changes nothing of what is sent.
TEST(FrmPic, PictureWriteSendsThePictureOfItsStart) {
    testenv::SimLink link;
    ASSERT_TRUE(link.ok);
    platform::QtUi forms;
    RegisterRadioLinkForms(forms);  // the job's end reaches the window
    for (int i = 0; i < kBootImageBytes; ++i) BootImage[size_t(i)] = uint8_t(i * 7 + i / 512);
    BootImageLoaded = true;
    const BootImageBytes started = BootImage;
    const QString other = link.home.file("other.bin");
    link.home.write("other.bin", QByteArray(kBootImageBytes, char(0x5A)));

    Frm_Pic f;
    f.show();
    bool openDisabled = false, swapped = false;
    const auto windowSink = BootProgressSink;
    BootProgressSink = [&](int p) {
        windowSink(p);
        if (p < 50 || swapped) return;
        swapped = true;
        openDisabled = !f.Command_OpenPic->isEnabled() && !f.Command_OpenBin->isEnabled();
        EXPECT_TRUE(LoadBinFile(other));  // another picture arrives mid-write
    };
    link.ui.answer(platform::MsgAnswer::Ok);
    f.Command_Write->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return TransferType == 0; }, 60000));
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(openDisabled);
    EXPECT_EQ(link.messages().back(), "T2005");
    EXPECT_EQ(link.sim.Peek(kBootAreaAddress, kBootImageBytes),
              QByteArray(reinterpret_cast<const char*>(started.data()), kBootImageBytes));
    EXPECT_TRUE(f.Command_OpenPic->isEnabled());
    EXPECT_TRUE(f.Command_OpenBin->isEnabled());
    BootProgressSink = nullptr;
}
