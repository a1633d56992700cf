#pragma once
// The DTMF settings dialog without its window. The dialog keeps no working
// copy of the record: the boxes, lists and check boxes held here are the
// working state while it is open. Load puts the record into them and writes
// its corrections of out-of-range values into the record at once (they stay
// after Cancel); Save, run from the dialog's one-shot timer after OK, writes
// them back and repairs the references to the DTMF codes.
//
// Codes are shown in their display form ("*" and "#" where the record holds
// "E" and "F"). Boxes 0 to 15 are the codes M1 to M16, 16 and 17 the PTT-ID
// begin and end codes, 18 and 19 the remote kill and stun codes, which the
// dialog never shows but carries through unchanged.
#include <QString>
#include <array>

#include "common/boxfilter.h"
#include "common/combostate.h"

class DtmfSettings {
public:
    static constexpr int kCodeBoxes = 20;
    static constexpr int kEditableBoxes = 18;  // boxes the own-ID and separator rules follow
    static constexpr int kCodeLength = 16;
    static constexpr int kOwnIdLength = 3;
    static constexpr int kOkDelayMs = 50;
    // The lists, numbered as the dialog numbers them (Combo1(i)); the other
    // numbers are lists the dialog does not show.
    enum List {
        kSendTime = 2,
        kSeparator = 5,
        kGroupCode = 6,
        kDecodeResponse = 7,
        kFirstDigitDelay = 8,
        kPreSendDelay = 9,
        kAutoReset = 10,
        kPostSendDelay = 11,
        kPauseTime = 12,
        kDCodePause = 14,
    };
    static constexpr int kListCount = 15;
    // The lists shown, in the order of the dialog's left column.
    static constexpr std::array<int, 10> kShownLists = {kSendTime,      kSeparator,    kGroupCode,     kDecodeResponse,
                                                        kFirstDigitDelay, kPreSendDelay, kAutoReset,     kPostSendDelay,
                                                        kPauseTime,     kDCodePause};
    // The check boxes: side tone, PTT ID.
    enum Check { kSideTone = 0, kPttId = 1 };

    std::array<QString, kCodeBoxes> Text2;
    QString Text3;  // own ID
    std::array<ComboState, kListCount> Combo1;
    std::array<bool, 2> Check1{};
    // The code box that last had the focus (0 after loading).
    int CurDTMFEditID = 0;
    // Whether the remote kill and stun boxes are shown; OK compares the two
    // codes only while they are. This dialog never shows them.
    bool KillStunShown = false;

    // Code boxes: "0".."9", "A".."D" (a-d raised), "*", "#", 16 characters.
    static BoxFilter CodeFilter();
    // Own-ID box: 3 digits.
    static BoxFilter OwnIdFilter();

    // Fills the lists, shows the record and writes the corrections.
    void Load();
    // An item picked in list `list` (by the user or by code) and the list's
    // rule: the separator rewrites the codes built on it, the auto-reset time
    // rebuilds the pause list.
    void Select(int list, int index);
    void CodeFocused(int box);
    // Leaving the own-ID box: completed to 3 digits with "0" appended, and the
    // codes built on the old own ID follow it.
    void OwnIdLeft();
    // Whether the special-call dialog may write into the focused box.
    bool CanOpenSpecial() const { return CurDTMFEditID >= 0 && CurDTMFEditID < kEditableBoxes; }
    // OK: false when it is refused (text 3001 shown), true when the store is
    // to run on the timer's tick.
    bool Ok();
    // The store: the boxes into the record, then the tone-reference upkeep.
    void Save();

    // Text completed to 3 characters by appending "0".
    static QString PadRight3(const QString& text);
};
