#pragma once
// The logic of the optional settings dialog (Frm_Opt): the working copies
// OptionEdit and PromptTonesEdit, the state of every control (lists,
// selections, enabled and visible flags, box texts), the rules that run when
// the user picks an item, leaves a box, changes the page or plays a prompt
// tone, and OK and Cancel.
//
// The dialog is thin: it forwards each user action to a method here and then
// shows the state below. Values are shown and stored by list index, item data
// (the report channels, the zone's table index) or key-function number, never
// by item text, so lists with equal texts keep every value.
#include <QString>
#include <array>
#include <functional>

#include "common/combostate.h"
#include "data/picklists.h"
#include "data/records.h"
#include "settings/optrows.h"

class OptionsEdit {
public:
    static constexpr int kFirstPage = kPageKeys;  // the dialog opens on the keys page
    static constexpr int kToneBoxCount = 15;       // Text5 / Text6: step m of tone l at 5l + m
    static constexpr int kIdBoxCount = 3;
    // The ID an all-call report goes to.
    static constexpr int32_t kAllCallId = 16777215;
    // The message of a Bluetooth name that is not 4 or 6 characters long.
    static QString BtNameMessage() { return QStringLiteral("Only allowed length 4 or 6"); }

    // Form_Load after the captions: fills every list, hides pages and rows by
    // the feature flags, takes the working copies from the data and shows
    // every value (each shown row is stored back at once, as a pick is).
    void Load();

    // ---- user actions ----
    // Combo1_Click(k): the user picked item index of Combo1(k).
    void PickCombo(int k, int index);
    // The tab control was clicked or got the focus while page j is current:
    // enables the controls of page j only (a report-ID box of an all-call
    // report stays disabled).
    void EnableCurrentPage(int j);
    void SetText1(int i, const QString& text) { text1[i] = text; }
    void Text1LostFocus(int i);
    void SetText2(const QString& text) { text2 = text; }
    void SetText3(const QString& text) { text3 = text; }
    // Focus leaves the Bluetooth name box for another control (not Cancel),
    // or OK is pressed: a box that still shows the stored name stores
    // nothing; an edited name of 4 or 6 characters is stored, filled with
    // blanks to 6; any other shows BtNameMessage() and returns false (the
    // focus stays, the stored name is kept).
    bool LeaveText3();
    // The Bluetooth name as its box shows it: all six characters, a NUL (a
    // name never set) as a blank.
    static QString ShownBtName(const FixedText<6>& name);
    void SetText5(int i, const QString& text) { text5[i] = text; }
    void Text5LostFocus(int i);
    void SetText6(int i, const QString& text) { text6[i] = text; }
    void Text6LostFocus(int i);
    // Normalises the fifteen frequency and duration boxes and stores them.
    void StorePromptTones();
    // Command_Play(l): stores the boxes (OnShow then shows them), then plays
    // prompt tone l (0 talk permit, 1 idle channel, 2 call reset). Window
    // events run during playback; the tone plays from its own copy.
    void Play(int l);
    // OK: the boxes into the working copies, then both copies into the data.
    // The password is stored only when its box was changed.
    void Ok();
    // Cancel, Escape or the close button: the working copies are reset from
    // the data.
    void Cancel();

    // ---- state shown by the dialog ----
    std::array<ComboState, kOptComboCount> combo1;
    PickItems combo3;  // hidden: the full key-function list
    std::array<bool, kOptPageCount> tabVisible{};
    int currentPage = kFirstPage;
    std::array<QString, kIdBoxCount> text1;
    std::array<bool, kIdBoxCount> text1Enabled{true, true, true};
    QString text2;  // power-on password
    bool text2Enabled = true;
    QString text3;  // Bluetooth name
    std::array<QString, kToneBoxCount> text5;  // frequencies
    std::array<QString, kToneBoxCount> text6;  // durations
    std::array<bool, 3> frame1Enabled{true, true, true};

    // Run when the logic changed the shown state in the middle of an action
    // (Play, before the tone sounds).
    std::function<void()> OnShow;

private:
    void FillOptionLists();
    void ApplyOptionVisibility();
    // Shows row k when feature byte b is non-zero (zero with invert set).
    void SetOptionRowVisible(int b, int k, bool invert);
    void ShowOptionForm();
    int ShownIndex(int k) const;
    void SaveOptionCombo(int k);
    void ApplyReportRule(int box);
};
