// The alarm tone patterns dialog, offscreen: Play on a recorded speaker with
// its button disabled meanwhile, a tab change and closing during playback,
// OK and Cancel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "../settings_fixture.h"
#include "platform/tone.h"
#include "settings/beep.h"
#include "settings/forms/frm_alertvoice.h"

namespace {

using setfix::SettingsTest;

class AlertVoiceDialog : public SettingsTest {
protected:
    void TearDown() override {
        AlertToneStop = 0;
        SettingsTest::TearDown();
    }
    platform::ToneRecorder rec;
};

TEST_F(AlertVoiceDialog, PlayDisablesItsButtonUntilTheEnd) {
    Frm_AlertVoice f;
    f.show();
    EXPECT_EQ(f.SSTab1->tabText(2), T(30261) + "3");
    EXPECT_EQ(f.Combo3[0]->currentText(), "2500");
    EXPECT_EQ(f.Combo3[1]->currentText(), T(30269));
    EXPECT_EQ(f.Combo1[0]->currentText(), "3");
    QList<bool> enabledDuring;
    rec.OnEvents = [&](int) { enabledDuring << f.Command1[0]->isEnabled(); };
    f.Command1[0]->click();
    // The default pattern: 7 tones of 100 ms, 7 silences, three times.
    EXPECT_EQ(rec.Tones().size(), 21u);
    EXPECT_EQ(rec.Tones().front(), (platform::ToneRecorder::Tone{2500, 100, 0}));
    EXPECT_FALSE(enabledDuring.contains(true));
    EXPECT_TRUE(f.Command1[0]->isEnabled());
}

TEST_F(AlertVoiceDialog, TabChangeAndClosingStopPlayback) {
    Frm_AlertVoice f;
    f.show();
    rec.OnEvents = [&](int pass) {
        if (pass == 1) f.SSTab1->setCurrentIndex(1);
    };
    f.Command1[0]->click();
    EXPECT_EQ(rec.Tones().size(), 1u);
    EXPECT_TRUE(f.Command1[0]->isEnabled());

    // Closed while the second tab plays: no further step, no crash, and the
    // patterns are not stored.
    rec.Clear();
    f.Combo1[1]->setCurrentIndex(0);
    emit f.Combo1[1]->activated(0);
    rec.OnEvents = [&](int pass) {
        if (pass == 4) f.close();  // after the second tone
    };
    f.Command1[1]->click();
    EXPECT_EQ(rec.Tones().size(), 2u);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Data.SettingsData.AlertSet.AlertTones[1].Repeat, 3);
}

TEST_F(AlertVoiceDialog, ClosedDuringPlaybackTheModalDialogEndsAfterIt) {
    Frm_AlertVoice f;
    bool handlerDone = false;
    rec.OnEvents = [&](int pass) {
        if (pass == 1) f.reject();
    };
    QTimer::singleShot(0, &f, [&] {
        f.Command1[0]->click();
        handlerDone = true;
    });
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_TRUE(handlerDone);
    EXPECT_EQ(rec.Tones().size(), 1u);
}

TEST_F(AlertVoiceDialog, OkWritesTheFivePatterns) {
    Frm_AlertVoice f;
    f.Combo4[14 * 4 + 2]->setCurrentIndex(30);
    emit f.Combo4[14 * 4 + 2]->activated(30);
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.SettingsData.AlertSet.AlertTones[4].Duration[2], 30);
}

}  // namespace
