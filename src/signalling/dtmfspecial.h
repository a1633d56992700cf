#pragma once
// The DTMF special-call dialog without its window: it composes an ANI code,
// the called party's three-digit number, the separator and the radio's own
// ID ("120A345" for number 12, separator "A", own ID 345), and writes it into
// the code box of the DTMF settings dialog that last had the focus. "ANI" is
// the only kind it offers.
#include <QString>

#include "common/boxfilter.h"
#include "common/combostate.h"

class DtmfSettings;

class DtmfSpecialCall {
public:
    static constexpr int kNumberLength = 3;

    DtmfSpecialCall();

    ComboState Combo1;  // the kind: "ANI"
    QString Text1;      // the called number, "000" at first
    bool FrameShown = true;  // the number frame, shown while the kind is "ANI"

    // Digits only, 3 of them.
    static BoxFilter NumberFilter();

    void SelectKind(int index);
    // Leaving the number box: "0" appended up to 3 characters.
    void NumberLeft();
    // OK: the composed code into box CurDTMFEditID of the DTMF dialog's
    // state (only boxes 0 to 17), built from its separator and own ID.
    void Ok(DtmfSettings& dtmf);
};
