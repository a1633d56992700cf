// The DTMF settings without a window: what opening shows and corrects at
// once, the own-ID, separator and auto-reset rules, the key filters, OK and
// the deferred store with its reference upkeep.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "signalling/dtmfsettings.h"
#include "signalling_fixture.h"

namespace {

using sigfix::SignallingTest;
using testdata::Channel;

void SetCode(DTMFCode& c, const QString& code, int length) {
    c.Code = code;
    c.Length = static_cast<int16_t>(length);
}

class DtmfTest : public SignallingTest {
protected:
    // Open assigns a fresh DtmfSettings before Load, so edits, selections and CurDTMFEditID from
    // an earlier Open in the same test do not carry over; the tests that reopen within one case
    // depend on this reset.
    DtmfSettings& Open() {
        dtmf = DtmfSettings();
        dtmf.Load();
        return dtmf;
    }
    // Shown reads the current text of one combo list, indexed by the DtmfSettings list constants
    // such as kSendTime or kGroupCode.
    QString Shown(int list) const { return dtmf.Combo1[list].text(); }
    DtmfSettings dtmf;
};

// Loading the fixture's default record corrects some stored fields at once, such as PttId 10
// becoming 0. Others, such as PauseTime 10, only show a different item, and the record changes
// when Save writes it back.
TEST_F(DtmfTest, DefaultDataShowsAndCorrectsAtOnce) {
    Open();
    EXPECT_EQ(Shown(DtmfSettings::kSendTime), "100ms");
    EXPECT_EQ(dtmf.Text3, "000");
    EXPECT_EQ(Shown(DtmfSettings::kSeparator), "*");
    EXPECT_EQ(Shown(DtmfSettings::kGroupCode), "A");
    EXPECT_EQ(Shown(DtmfSettings::kDecodeResponse), "R0");
    EXPECT_EQ(Shown(DtmfSettings::kFirstDigitDelay), "200");
    EXPECT_EQ(Shown(DtmfSettings::kPreSendDelay), "200");
    EXPECT_EQ(Shown(DtmfSettings::kAutoReset), "0.0");
    EXPECT_EQ(Shown(DtmfSettings::kPostSendDelay), "200");
    // An auto-reset time of 0 leaves the pause list with "off" alone.
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPauseTime].texts(), QStringList{"Off"});
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPauseTime].index, 0);
    EXPECT_EQ(Shown(DtmfSettings::kDCodePause), "10s");
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kDCodePause].count(), 17);
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kFirstDigitDelay].count(), 251);
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPreSendDelay].count(), 250);
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kAutoReset].texts().last(), "25.0");
    EXPECT_FALSE(dtmf.Check1[DtmfSettings::kPttId]);
    EXPECT_EQ(Dtmf().PttId, 0);      // 10 corrected at once
    EXPECT_EQ(Dtmf().PauseTime, 10);  // a pause in the list: the record unchanged
    EXPECT_EQ(dtmf.CurDTMFEditID, 0);

    // Save writes back what is shown. PauseTime becomes 0 because the pause list holds only "Off",
    // and group code "A" is stored as 10. Separator "*" is stored as 14, the same E digit that
    // stored codes use for a star.
    dtmf.Save();
    EXPECT_EQ(Dtmf().PauseTime, 0);
    EXPECT_EQ(Dtmf().GroupCode, 10);
    EXPECT_EQ(Dtmf().SendTime, 1);
    EXPECT_EQ(Dtmf().SeparatorCode, 14);
    EXPECT_EQ(Dtmf().PreSendDelay, 20);
}

// The own ID is padded on the right with '0' when it is all digits, so "12" becomes "120" and "7"
// becomes "700". Any letter, a leading blank or an empty text gives "000". Opening writes the
// result into the stored record as well.
TEST_F(DtmfTest, OwnIdIsCompletedOnTheRight) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"12", "120"}, {"1a3", "000"}, {"", "000"}, {"7", "700"}, {" 45", "000"}, {"999", "999"}};
    for (const auto& c : cases) {
        Dtmf().OwnId = c.stored;
        Open();
        EXPECT_EQ(dtmf.Text3, c.shown) << c.stored;
        EXPECT_EQ(Dtmf().OwnId.raw(), c.shown) << c.stored;
    }
}

// Some out-of-range fields are reset in the record on opening: SendTime, FirstDigitDelay,
// DecodeResponse, SeparatorCode (to 14) and SideTone. Others only show their first item and are
// rewritten at Save, such as PreSendDelay 0 becoming 1 and DCodePause 17 becoming 0.
TEST_F(DtmfTest, OutOfRangeValuesShowTheirFallbacks) {
    DTMFSet& d = Dtmf();
    d.SendTime = 5;
    d.FirstDigitDelay = 251;
    d.PreSendDelay = 0;
    d.DCodePause = 17;
    d.DecodeResponse = -1;
    d.SeparatorCode = 3;
    d.SideTone = 2;
    d.PostSendDelay = 250;
    Open();
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kSendTime].index, 0);
    EXPECT_EQ(d.SendTime, 0);
    EXPECT_EQ(d.FirstDigitDelay, 0);
    EXPECT_EQ(d.DecodeResponse, 0);
    EXPECT_EQ(d.SeparatorCode, 14);
    EXPECT_EQ(d.SideTone, 0);
    EXPECT_EQ(Shown(DtmfSettings::kPreSendDelay), "10");
    EXPECT_EQ(d.PreSendDelay, 0);  // shown by its first item, the record unchanged
    EXPECT_EQ(Shown(DtmfSettings::kPostSendDelay), "2500");
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kDCodePause].index, 0);
    EXPECT_EQ(d.DCodePause, 17);
    dtmf.Save();
    EXPECT_EQ(d.PreSendDelay, 1);
    EXPECT_EQ(d.DCodePause, 0);
    // PostSendDelay 250 lies in its list: it is shown as "2500" and kept unchanged.
    EXPECT_EQ(d.PostSendDelay, 250);
}

// GroupCode 255 means "Off", at index 0 of the list. A stored 3 lies outside the list and is
// turned into 255 on opening.
TEST_F(DtmfTest, GroupCodeOffIsStored255) {
    Dtmf().GroupCode = 255;
    Open();
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kGroupCode].index, 0);
    EXPECT_EQ(Dtmf().GroupCode, 255);  // and so after Cancel

    Dtmf().GroupCode = 3;
    Open();
    EXPECT_EQ(Shown(DtmfSettings::kGroupCode), "Off");
    EXPECT_EQ(Dtmf().GroupCode, 255);
    // Index 0 is "Off", so the letters start at index 1 with "A" = 10, and index 3, "C", is stored
    // as 12.
    dtmf.Select(DtmfSettings::kGroupCode, 3);  // "C"
    dtmf.Save();
    EXPECT_EQ(Dtmf().GroupCode, 12);
    Open();
    dtmf.Select(DtmfSettings::kGroupCode, 0);
    dtmf.Save();
    EXPECT_EQ(Dtmf().GroupCode, 255);
}

// The pause list runs from 5 to the whole seconds of the auto-reset time, plus "Off". For example,
// 75 tenths (7.5 s) gives "Off", 5, 6, 7. At 0.5 s only "Off" remains, and the chosen pause falls
// back to it.
TEST_F(DtmfTest, PauseListFollowsTheAutoResetTime) {
    Dtmf().AutoResetTime = 75;
    Dtmf().PauseTime = 6;
    Open();
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPauseTime].texts(), QStringList({"Off", "5", "6", "7"}));
    EXPECT_EQ(Shown(DtmfSettings::kPauseTime), "6");
    // 25.0 s allows up to 25; back to 0.5 s the chosen 6 falls back to "off".
    dtmf.Select(DtmfSettings::kAutoReset, 250);
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPauseTime].texts().last(), "25");
    EXPECT_EQ(Shown(DtmfSettings::kPauseTime), "6");
    dtmf.Select(DtmfSettings::kAutoReset, 5);
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPauseTime].texts(), QStringList{"Off"});
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPauseTime].index, 0);

    // A stored pause beyond the auto-reset time shows "off"; a pause below 5 is written 0.
    Dtmf().AutoResetTime = 75;
    Dtmf().PauseTime = 10;
    Open();
    EXPECT_EQ(dtmf.Combo1[DtmfSettings::kPauseTime].index, 0);
    EXPECT_EQ(Dtmf().PauseTime, 10);
    Dtmf().PauseTime = 3;
    Open();
    EXPECT_EQ(Dtmf().PauseTime, 0);
    // A stored auto-reset time outside the list shows its first item.
    Dtmf().AutoResetTime = 251;
    Open();
    EXPECT_EQ(Shown(DtmfSettings::kAutoReset), "0.0");
    dtmf.Select(DtmfSettings::kAutoReset, 120);
    // At 12.0 s the list is "Off", 5 … 12, so index 8 is "12".
    dtmf.Select(DtmfSettings::kPauseTime, 8);  // "12"
    dtmf.Save();
    EXPECT_EQ(Dtmf().AutoResetTime, 120);
    EXPECT_EQ(Dtmf().PauseTime, 12);
}

// A separator change rewrites only codes of the form three characters + old separator + own ID, or
// old separator + own ID, and only in boxes 0 to 17. For example, "123A456" and "B456" follow the
// change, while "12A456", "1A2A456" and box 18 stay as they are.
TEST_F(DtmfTest, CodesFollowTheOwnIdAndTheSeparator) {
    Dtmf().OwnId = "456";
    Dtmf().SeparatorCode = 10;  // "A"
    const QStringList codes = {"123A456", "A456", "123A999", "1234567", "123B456", "B456", "12A456", "1A2A456"};
    for (int i = 0; i < codes.size(); ++i) SetCode(Dtmf().Codes[i], codes[i], static_cast<int>(codes[i].size()));
    SetCode(Dtmf().PttIdEndCode, "A456", 4);
    SetCode(Dtmf().RemoteKillCode, "A456", 4);
    Open();
    dtmf.Select(DtmfSettings::kSeparator, 1);  // "B"
    const QStringList afterSep = {"123B456", "B456", "123A999", "1234567", "123B456", "B456", "12A456", "1A2A456"};
    for (int i = 0; i < afterSep.size(); ++i) EXPECT_EQ(dtmf.Text2[i], afterSep[i]) << i;
    EXPECT_EQ(dtmf.Text2[17], "B456");
    EXPECT_EQ(dtmf.Text2[18], "A456");  // the hidden boxes never follow

    // OwnIdLeft first pads the own ID, then replaces the old own ID in the same set of codes.
    dtmf.Text3 = "7";
    dtmf.OwnIdLeft();
    EXPECT_EQ(dtmf.Text3, "700");
    const QStringList afterOwn = {"123B700", "B700", "123A999", "1234567", "123B700", "B700", "12A456", "1A2A456"};
    for (int i = 0; i < afterOwn.size(); ++i) EXPECT_EQ(dtmf.Text2[i], afterOwn[i]) << i;
    dtmf.Text3.clear();
    dtmf.OwnIdLeft();
    EXPECT_EQ(dtmf.Text3, "000");
    EXPECT_EQ(dtmf.Text2[0], "123B000");
}

// Stored codes use E for "*" and F for "#". Only the first Length characters are shown, with
// Length 20 clamped to 16, and a length of 0 shows nothing. Save pads each code to 16 blanks, so
// the typed "1*#" is stored as "1EF" with length 3.
TEST_F(DtmfTest, CodesAreShownWithStarAndHashAndStoredWithEAndF) {
    SetCode(Dtmf().Codes[0], "EF", 2);
    SetCode(Dtmf().Codes[1], "1234", 0);
    SetCode(Dtmf().Codes[2], "0123456789ABCDEF", 20);
    SetCode(Dtmf().PttIdBeginCode, "12E", 2);
    const QString sixteen = "1234567890ABCDEF";
    SetCode(Dtmf().RemoteKillCode, sixteen, 16);
    Open();
    EXPECT_EQ(dtmf.Text2[0], "*#");
    EXPECT_EQ(dtmf.Text2[1], "");
    EXPECT_EQ(dtmf.Text2[2], "0123456789ABCD*#");
    EXPECT_EQ(dtmf.Text2[16], "12");
    EXPECT_EQ(dtmf.Text2[18], "1234567890ABCD*#");
    dtmf.Text2[3] = "1*#";
    dtmf.Save();
    EXPECT_EQ(Dtmf().Codes[0].Code.raw(), "EF              ");
    EXPECT_EQ(Dtmf().Codes[1].Code.raw(), QString(16, ' '));
    EXPECT_EQ(Dtmf().Codes[1].Length, 0);
    EXPECT_EQ(Dtmf().Codes[2].Length, 16);
    EXPECT_EQ(Dtmf().Codes[3].Code.raw(), "1EF             ");
    EXPECT_EQ(Dtmf().Codes[3].Length, 3);
    EXPECT_EQ(Dtmf().RemoteKillCode.Code.raw(), sixteen);  // a 16-character code stays whole
    EXPECT_EQ(Dtmf().RemoteKillCode.Length, 16);
}

// The code filter passes digits, A to D in either case, "*", "#" and backspace (8). Enter (13)
// moves to the next field, and anything else is discarded. Filtering text uppercases it and cuts
// it at 16 characters; the own-ID filter keeps digits only, at most three.
TEST_F(DtmfTest, KeyFiltersOfTheBoxes) {
    using K = KeyVerdict;
    const BoxFilter code = DtmfSettings::CodeFilter();
    for (char c : QByteArray("0123456789ABCDabcd*#")) EXPECT_EQ(FilterKey(code, c), K::Pass) << c;
    for (char c : QByteArray("EFef+ x")) EXPECT_EQ(FilterKey(code, c), K::Discard) << c;
    for (int c : {3, 22, 24, 200}) EXPECT_EQ(FilterKey(code, c), K::Discard) << c;
    EXPECT_EQ(FilterKey(code, 8), K::Pass);
    EXPECT_EQ(FilterKey(code, 13), K::NextField);
    EXPECT_EQ(FilterText(code, "1x*e#a"), "1*#A");
    EXPECT_EQ(FilterText(code, QString(20, '1')).size(), 16);
    const BoxFilter own = DtmfSettings::OwnIdFilter();
    EXPECT_EQ(FilterKey(own, 'A'), K::Discard);
    EXPECT_EQ(FilterText(own, "1a2345"), "123");
}

// Equal kill and stun codes pass Ok, and Save keeps them unchanged, while KillStunShown is false.
// Once the boxes are shown, Ok refuses with message T3001 until one of the codes differs, here by
// clearing box 19.
TEST_F(DtmfTest, EqualKillAndStunCodesAreRefusedOnlyWhileShown) {
    SetCode(Dtmf().RemoteKillCode, "12", 2);
    SetCode(Dtmf().RemoteStunCode, "12", 2);
    const DTMFSet before = Dtmf();
    Open();
    EXPECT_TRUE(dtmf.Ok());
    EXPECT_TRUE(ui.shown.empty());
    dtmf.Save();
    EXPECT_EQ(Dtmf().RemoteKillCode, before.RemoteKillCode);
    EXPECT_EQ(Dtmf().RemoteStunCode, before.RemoteStunCode);

    dtmf.KillStunShown = true;
    EXPECT_FALSE(dtmf.Ok());
    EXPECT_EQ(ui.texts(), QStringList{"T3001"});
    dtmf.Text2[19].clear();
    EXPECT_TRUE(dtmf.Ok());
}

// A channel whose code box is emptied by Save moves to the first code still defined, here box 5,
// or to 0 when none is left. A single grid redraw, numbered 0, is recorded.
TEST_F(DtmfTest, StoreRepairsTheChannelsAndRedrawsTheirGrid) {
    for (int k : {2, 5}) SetCode(Dtmf().Codes[k], "12", 2);
    Channel(0, "A").DtmfCode = 2;  // code M3
    Channel(1, "B").DtmfCode = 5;
    Open();
    dtmf.Text2[2].clear();
    dtmf.Save();
    EXPECT_EQ(Data.CHTable[0].DtmfCode, 5);  // the first code still defined
    EXPECT_EQ(Data.CHTable[1].DtmfCode, 5);
    EXPECT_EQ(views.grids, std::vector<int>{0});

    Open();
    dtmf.Text2[5].clear();
    dtmf.Save();
    EXPECT_EQ(Data.CHTable[0].DtmfCode, 0);  // none left
}

// A special call can be opened only while CurDTMFEditID is below 18. CodeFocused ignores a box
// that does not exist, so 20 leaves the current value 18 in place.
TEST_F(DtmfTest, SpecialCallNeedsOneOfTheFirstEighteenBoxes) {
    Open();
    EXPECT_TRUE(dtmf.CanOpenSpecial());
    dtmf.CodeFocused(17);
    EXPECT_TRUE(dtmf.CanOpenSpecial());
    dtmf.CodeFocused(18);
    EXPECT_EQ(dtmf.CurDTMFEditID, 18);
    EXPECT_FALSE(dtmf.CanOpenSpecial());
    dtmf.CodeFocused(20);  // no such box
    EXPECT_EQ(dtmf.CurDTMFEditID, 18);
}

}  // namespace
