/*
 * Drives the port chooser. Load builds the item list, Show picks the item matching a wanted port
 * number and mirrors it in PortID, Click follows the user's pick, and Ok copies the choice to
 * ComPortNo and the settings file. On OS version 6.0 the list is the fixed COM1..COM255 with empty
 * device paths, so Rescan leaves it alone.
 */
#include "radiolink/comset.h"

#include "platform/comports.h"
#include "platform/locale.h"
#include "platform/profile.h"
#include "platform/progfolder.h"
#include "radiolink/commstate.h"

namespace {

bool IsVistaOs() {
    const platform::OsVersion v = platform::GetOsVersion();
    return v.ok && v.major == 6 && v.minor == 0;
}

std::vector<ComSetLogic::Item> PresentPorts() {
    std::vector<ComSetLogic::Item> items;
    for (const auto& p : platform::ListComPorts())
        items.push_back({QStringLiteral("COM") + QString::number(p.number), p.number, p.device});
    return items;
}

}  // namespace

void ComSetLogic::Show(int wanted) {
    selected_ = -1;
    PortID = 0;
    if (items_.empty()) return;
    selected_ = 0;
    // The last item with the wanted number wins. With no match the first item stays shown: wanted
    // 7 with ports 3 and 5 shows COM3 and sets PortID to 3.
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].number == wanted) selected_ = int(i);
    PortID = items_[size_t(selected_)].number;
}

void ComSetLogic::Load() {
    fixedList_ = IsVistaOs();
    items_.clear();
    if (fixedList_) {
        for (int n = 1; n <= 255; ++n) items_.push_back({QStringLiteral("COM") + QString::number(n), n, QString()});
    } else {
        items_ = PresentPorts();
    }
    Show(ComPortNo);
}

void ComSetLogic::Rescan() {
    if (fixedList_) return;
    items_ = PresentPorts();
    Show(PortID);
}

void ComSetLogic::Click(int index) {
    if (index < 0 || index >= int(items_.size())) {
        selected_ = -1;
        PortID = 0;
        return;
    }
    selected_ = index;
    PortID = items_[size_t(index)].number;
}

void ComSetLogic::Ok() {
    if (selected_ < 0) {
        ComPortNo = 0;
        return;
    }
    bool ok = false;
    // The number is read back from the item text after "COM", so "COM12" gives 12. Text that does
    // not parse leaves both ComPortNo and the file unchanged.
    const int n = items_[size_t(selected_)].text.mid(3).toInt(&ok);
    if (!ok) return;
    ComPortNo = n;
    platform::WriteProfileString(QStringLiteral("language"), QStringLiteral("comPort"), QString::number(n),
                                 platform::AppPath(QStringLiteral("\\language\\mysetup.ini")));
}
