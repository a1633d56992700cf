/*
 * Holds the link's shared globals and the few port steps that start-up and the jobs need. Whenever
 * the handle is dropped or closed, the stored "CommHandle" in the user settings file is kept at
 * "0". Port presence is checked against the platform's port list each time it is asked.
 */
#include "radiolink/commstate.h"

#include <unistd.h>

#include "platform/comports.h"
#include "platform/profile.h"
#include "platform/progfolder.h"

int CommLogOn = 0;
int CommNoEcho = -1;
long CommHandleValue = 0;
int CommPumpRunning = 0;
int ComPortNo = 0;
QString TypedPassword;
QString RadioHwVersion = QStringLiteral("V100");
QString RadioFwVersion = QStringLiteral("1.03");
long TransferType = 0;

namespace {
const QString kSettingsSection = QStringLiteral("language");
QString UserSettingsFile() { return platform::AppPath(QStringLiteral("\\language\\mysetup.ini")); }
}  // namespace

void ResetLinkState() {
    CommLogOn = 0;
    CommScope[0] = 0;
    CommScope[1] = 1;
    CommNoEcho = -1;
    TypedPassword.clear();
    RadioHwVersion = QStringLiteral("V100");
    RadioFwVersion = QStringLiteral("1.03");
    TransferType = 0;
}

void TakePortSettings(int comPort, long storedHandle, bool checkPresent) {
    ComPortNo = comPort;
    CommHandleValue = storedHandle;
    // The stored handle is zeroed without being closed and the pump flag is cleared, so a later
    // CloseCommPort skips ::close for it.
    if (CommHandleValue != 0) {
        CommHandleValue = 0;
        CommPumpRunning = 0;
        platform::WriteProfileString(kSettingsSection, QStringLiteral("CommHandle"), QStringLiteral("0"),
                                     UserSettingsFile());
    }
    // When the stored port is absent and no port is present at all, FirstComPort gives 0.
    if (checkPresent && !IsComPortPresent(ComPortNo)) ComPortNo = FirstComPort();
}

void SaveComPortSetting() {
    platform::WriteProfileString(kSettingsSection, QStringLiteral("comPort"), QString::number(ComPortNo),
                                 UserSettingsFile());
}

bool IsComPortPresent(int n) {
    for (const auto& e : platform::ListComPorts())
        if (e.number == n) return true;
    return false;
}

int FirstComPort() {
    const auto ports = platform::ListComPorts();
    return ports.isEmpty() ? 0 : ports.first().number;
}

void CommLinkPortClosed();

void CloseCommPort() {
    // The link is told first, so the pump and any pending read stop before the descriptor is
    // closed.
    CommLinkPortClosed();
    if (CommHandleValue != 0) ::close(static_cast<int>(CommHandleValue));
    CommHandleValue = 0;
    CommPumpRunning = 0;
    platform::WriteProfileString(kSettingsSection, QStringLiteral("CommHandle"), QStringLiteral("0"),
                                 UserSettingsFile());
}
