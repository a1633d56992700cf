#include <gtest/gtest.h>

#include "platform/comports.h"
#include "testenv.h"

using platform::ComPortEntry;

// Ports named by the program folder's "ports" entries and by device nodes
// come out as one list in port order, a "ports" entry winning its number.
TEST(ComPorts, ListedInPortOrderWhateverNamesThem) {
    testenv::TempHome home;
    for (const char* f : {"ports/COM20", "ports/COM9", "ports/COM50", "dev/ttyUSB0", "dev/ttyACM1", "dev/ttyACM0"})
        home.write(QLatin1String(f), "x");
    QStringList shown;
    QStringList devices;
    for (const ComPortEntry& e : platform::ListComPorts()) {
        shown << QStringLiteral("COM%1").arg(e.number);
        devices << e.device.mid(home.path().size() + 1);
    }
    EXPECT_EQ(shown.join(' ').toStdString(), "COM9 COM17 COM20 COM49 COM50");
    EXPECT_EQ(devices.join(' ').toStdString(), "ports/COM9 dev/ttyUSB0 ports/COM20 dev/ttyACM0 ports/COM50");
}
