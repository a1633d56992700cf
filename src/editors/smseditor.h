#pragma once
// The message editor: one message of a message list. The preset messages
// (grid 12, SMSTable) are edited; the three message boxes (grids 9 to 11) are
// only shown, and moving through them stores nothing.
#include <QString>

#include "common/combostate.h"
#include "editors/editorpattern.h"

class SmsEditor : public RecordEditor {
public:
    static constexpr int kPresetGrid = 12;
    static constexpr int kContentMaxBytes = 200;

    // grid 9..12; any other value serves the preset messages.
    explicit SmsEditor(int grid);

    bool ReadOnly() const { return Grid() != kPresetGrid; }

    SMSInfo Work;  // SMSInfoEdit
    QString NumberText;   // Text1(0), hidden
    QString ContentText;  // Text1(1); line breaks as CR LF
    ComboState StatusList;    // Combo1(0)
    ComboState SendTypeList;  // Combo1(1), hidden
    bool StatusVisible = false;

protected:
    void ShowRecord() override;
    bool SaveRecord() override;
};

// The message table of grid 9..12.
Table<SMSInfo, kSMSCount>& SmsTableOfGrid(int grid);
