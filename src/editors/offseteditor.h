#pragma once
// The repeater offset editor: one entry of AutoRepFreqTable (grid 18), an
// offset in MHz that may be negative. No command of the main window opens
// it. The store never refuses: a text that is not a number stores 0; an
// offset below 0.00001 MHz stores 0 silently, below 0.001 stores 0 with
// text 99023, above 90 stores 90 with text 99024, keeping its sign.
#include <QString>

#include "editors/editorpattern.h"

class RepeaterOffsetEditor : public RecordEditor {
public:
    static constexpr int kGrid = 18;
    static constexpr int kMaxLength = 8;

    RepeaterOffsetEditor();

    QString OffsetText;  // Text1(0)

    // Digits and "."; the clipboard keys refused (a minus sign cannot be
    // typed; a negative offset is shown and kept).
    static BoxFilter OffsetFilter() { return DecimalFilter(kMaxLength); }

    // The offset a text stores, with the message it shows (0 none).
    struct Stored {
        double mhz = 0;
        long message = 0;
    };
    static Stored OffsetOf(const QString& text);

protected:
    void ShowRecord() override;
    bool SaveRecord() override;
};
