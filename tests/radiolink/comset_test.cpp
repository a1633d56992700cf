// The port chooser's list, choice and stored setting.
#include <gtest/gtest.h>

#include <QDir>
#include <unistd.h>

#include "platform/locale.h"
#include "platform/profile.h"
#include "platform/progfolder.h"
#include "radiolink/commstate.h"
#include "radiolink/comset.h"
#include "testenv.h"

namespace {

// The file holds only the section header, so reading comPort falls back to the default until Ok
// writes it.
void MakeSettings(const testenv::TempHome& home) { home.write("language/mysetup.ini", "[language]\r\n"); }

void AddPort(const testenv::TempHome& home, int n) {
    QDir().mkpath(home.file("ports"));
    // A port is a COMn symlink to /dev/null in the home's ports folder. The assertion stops the
    // test if the link cannot be created.
    ASSERT_EQ(::symlink("/dev/null", home.file("ports/COM" + QString::number(n)).toLocal8Bit().constData()), 0);
}

QString StoredPort() {
    // "none" is returned when the key is absent, which tells a written setting apart from an
    // unwritten one.
    return platform::GetProfileString("language", "comPort", "none", 64,
                                      platform::AppPath("\\language\\mysetup.ini"));
}

// The ports the test made come first in the list (the "ports" folder is
// listed before the machine's own devices).
std::vector<int> Numbers(const ComSetLogic& l, size_t n) {
    std::vector<int> v;
    // Reading stops at n or at the end of the list, so any real devices listed after the test
    // ports are ignored.
    for (size_t i = 0; i < l.Items().size() && i < n; ++i) v.push_back(l.Items()[i].number);
    return v;
}

}  // namespace

TEST(PortChooser, ShowsTheStoredPortOrTheFirstAndStoresTheChoice) {
    testenv::TempHome home;
    MakeSettings(home);
    AddPort(home, 3);
    AddPort(home, 12);
    ComSetLogic l;
    // When the stored number is present in the list, Load makes it the choice.
    ComPortNo = 12;
    l.Load();
    EXPECT_EQ(Numbers(l, 2), (std::vector<int>{3, 12}));
    EXPECT_EQ(l.Items()[0].text, "COM3");
    EXPECT_EQ(l.Items()[0].device, home.file("ports/COM3"));
    EXPECT_EQ(l.PortID, 12);

    ComPortNo = 4;  // absent: the first port is shown
    l.Load();
    EXPECT_EQ(l.PortID, 3);
    // Ok copies PortID into ComPortNo and also writes it as text into the settings file.
    l.Ok();
    EXPECT_EQ(ComPortNo, 3);
    EXPECT_EQ(StoredPort(), "3");
}

TEST(PortChooser, RescanKeepsTheChoiceWhileItsPortIsPresent) {
    testenv::TempHome home;
    AddPort(home, 3);
    AddPort(home, 12);
    ComPortNo = 3;
    ComSetLogic l;
    l.Load();
    l.Click(1);
    EXPECT_EQ(l.PortID, 12);
    AddPort(home, 5);  // plugged in meanwhile
    l.Rescan();
    // A port that appears after a rescan is placed in numeric order, and the choice stays on 12.
    EXPECT_EQ(Numbers(l, 3), (std::vector<int>{3, 5, 12}));
    EXPECT_EQ(l.PortID, 12);
    EXPECT_EQ(l.Items()[size_t(l.Selected())].number, 12);
    QFile::remove(home.file("ports/COM12"));  // the chosen one unplugged
    l.Rescan();
    // Once the chosen port is gone, the rescan falls back to the first port.
    EXPECT_EQ(l.PortID, 3);
}

TEST(PortChooser, NothingChosenSetsNoPortWithoutWritingTheSetting) {
    testenv::TempHome home;
    MakeSettings(home);
    ComPortNo = 9;
    ComSetLogic l;
    l.Load();
    // Click(-1) selects no row. Ok then sets ComPortNo to 0 and writes nothing.
    l.Click(-1);
    l.Ok();
    EXPECT_EQ(ComPortNo, 0);
    EXPECT_EQ(StoredPort(), "none");
}

TEST(PortChooser, OnVersionSixTheListIsFixed) {
    testenv::TempHome home;
    // The override is active only during Load. Load builds a fixed COM1 to COM255 list without
    // looking at the ports folder, and the list is not rebuilt later.
    platform::SetOsVersionOverride(platform::OsVersion{true, 2, 6, 0});
    ComPortNo = 200;
    ComSetLogic l;
    l.Load();
    platform::SetOsVersionOverride(std::nullopt);
    ASSERT_EQ(l.Items().size(), 255u);
    EXPECT_EQ(l.Items().back().text, "COM255");
    EXPECT_EQ(l.PortID, 200);
    EXPECT_FALSE(l.Relists());
}
