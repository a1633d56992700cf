#pragma once
// The logic of the special-call builder (FrmSpecial): it composes one marked
// 5-tone code, a message, an ANI or a PTT-ID code, and writes it into the
// 5-tone dialog's working state: a row of the code list (mode 0) or the PTT-ID
// begin (1) or end (2) box. Nothing is read back from the target: every
// opening starts from the same defaults.
#include <QString>
#include <array>
#include <cstdint>

#include "common/boxfilter.h"
#include "signalling/fivetonedialog.h"

// What the builder builds: 0 a code-list row, 1 the PTT-ID begin code, 2 the
// PTT-ID end code. The 5-tone dialog's special buttons set it before they open
// the builder.
extern int16_t SpecialCallMode;

class SpecialCallBuilder {
public:
    // The builder writes into dialog (and its working copy).
    explicit SpecialCallBuilder(FiveToneDialog& dialog);

    // Form_Load, in SpecialCallMode.
    void Load();
    // The user picked a kind: 0 message, 1 ANI, 2 PTT-ID.
    void UserPickKind(int index);
    void UserPickNumber(int index) { combo1[0].index = index; }
    void UserPickSeparator(int index) { combo3.index = index; }
    // A called-ID box (0 message, 1 ANI) was left: false with message "900C"
    // when it holds fewer than 5 characters.
    bool LeaveCalledId(int i) const;
    // OK: true when the code was written and the builder closes. The ANI
    // separator digit is stored first, even when OK is refused.
    bool OK();

    // ---- state shown ----
    int mode = 0;
    std::array<ComboState, 2> combo1;  // code number "0".."99" (item i: row i + 1), kind
    long label1Text = 60063;          // caption of the code-number label
    bool frame2Visible = false;       // message frame
    bool frame4Visible = false;       // ANI frame
    QString frame4Caption;
    ComboState combo3;                 // separator: none, "A".."F"
    std::array<QString, 2> text1;     // called ID of the message and of the ANI
    QString text2;                    // message text

    static BoxFilter CalledIdFilter();  // 5 characters "0".."9" and "A", raised
    static BoxFilter MessageFilter();   // 16 characters "0".."9", "A".."Z", raised

private:
    void HideSpecialFrames();
    void SelectStoredSeparator();
    bool CalledIdShort(int i) const;

    FiveToneDialog& dialog_;
};
