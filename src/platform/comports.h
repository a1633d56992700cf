#pragma once
// Serial port numbering. A port keeps the number n of "COM"n: an entry
// "COM<n>" in the folder "ports" of the program folder (normally a symbolic
// link to a device, such as the simulated radio's pseudo-terminal) names port
// n; otherwise /dev/ttyS<k> is COM k+1, /dev/ttyUSB<k> COM 17+k and
// /dev/ttyACM<k> COM 49+k.
#include <QList>
#include <QString>

namespace platform {

struct ComPortEntry {
    int number = 0;   // n of "COM"n
    QString device;   // the path that is opened
};

// Every present port, in listing order: the "ports" folder entries first
// (ascending n), then the device nodes (ascending n); a number is listed once,
// the "ports" entry winning.
QList<ComPortEntry> ListComPorts();

// The device path of port n, "" when the port is not present.
QString ComPortDevice(int n);

}  // namespace platform
