#include "radiolink/commstate.h"

#include <unistd.h>

#include "platform/comports.h"
#include "platform/profile.h"
#include "platform/progfolder.h"

int CommLogOn = 0;
int CommScope[2] = {0, 1};
int CommNoEcho = -1;
long CommHandleValue = 0;
int CommPumpRunning = 0;
int ComPortNo = 0;
QString TypedPassword;
QString RadioHwVersion = QStringLiteral("V100");
QString RadioFwVersion = QStringLiteral("1.03");
long TransferType = 0;
int BlockMarkChanged = 0;
int BlockMarkAll = -1;
int EpmAreaFlags[18] = {};
int EpmAreaExtra = 0;

void InitEpmAreaFlags() {
    for (int& f : EpmAreaFlags) f = 1;
    EpmAreaExtra = 0;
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
    CommLinkPortClosed();
    if (CommHandleValue != 0) ::close(static_cast<int>(CommHandleValue));
    CommHandleValue = 0;
    CommPumpRunning = 0;
    platform::WriteProfileString(QStringLiteral("language"), QStringLiteral("CommHandle"), QStringLiteral("0"),
                                 platform::AppPath(QStringLiteral("\\language\\mysetup.ini")));
}
