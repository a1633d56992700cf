#pragma once
// The port chooser "FrmComSet" without its window: the list of ports, the
// port shown (PortID), re-listing while the dialog is open, and storing the
// choice in ComPortNo and in "comPort" of "\language\mysetup.ini".
#include <QString>
#include <vector>

class ComSetLogic {
public:
    struct Item {
        QString text;    // "COM" n
        int number = 0;  // n
        QString device;  // the device path, shown beside the name
    };

    // Fills the list and shows ComPortNo when present, else the first port.
    void Load();
    // Re-lists the present ports, keeping the shown port while it is present.
    void Rescan();
    // The user picked item index (-1: nothing).
    void Click(int index);
    // Stores the shown port; nothing shown sets ComPortNo to 0 only.
    void Ok();
    // On a 6.0 system the list is the fixed COM1..COM255 and is not re-listed.
    bool Relists() const { return !fixedList_; }

    const std::vector<Item>& Items() const { return items_; }
    int Selected() const { return selected_; }
    int PortID = 0;

private:
    void Show(int wanted);
    std::vector<Item> items_;
    int selected_ = -1;
    bool fixedList_ = false;
};
