#pragma once
// Serial port numbering. A port keeps the number n of "COM"n: an entry
// "COM<n>" in the folder "ports" of the program folder (normally a symbolic
// link to a device, such as the simulated radio's pseudo-terminal) names port
// n; otherwise /dev/ttyS<k> is COM k+1, /dev/ttyUSB<k> COM 17+k and
// /dev/ttyACM<k> COM 49+k.
#include <QList>
#include <QString>
#include <optional>

namespace platform {

struct ComPortEntry {
    int number = 0;   // n of "COM"n
    QString device;   // the path that is opened
};

// Every present port in ascending n, whether a "ports" folder entry or a
// device node names it; a number is listed once, the "ports" entry winning.
QList<ComPortEntry> ListComPorts();

// Tests look for device nodes in a folder of their own instead of /dev, so
// that the machine's serial ports never mix into what they see; nullopt
// restores /dev.
void SetDeviceFolderOverride(std::optional<QString> folder);

// The device path of port n, "" when the port is not present.
QString ComPortDevice(int n);

}  // namespace platform
