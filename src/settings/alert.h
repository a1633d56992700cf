#pragma once
// The logic of the emergency alarm dialog (FrmAlert): the working copy
// AlertEdit of the alarm settings, the state of every control (the analog
// alarm's Combo1(0..8), the digital alarm's Combo2(0..8) with the alarm
// contact and the message texts, the lone-worker Combo3(0..2), the man-down
// Check1 and Combo4, Check2), the five dependency rules, OK and the button
// that opens the tone patterns.
//
// The dialog is thin: it forwards a pick to PickCombo*, a typed text to the
// texts below and the buttons to Ok and TonesClick, and shows the state.
// Values are shown and stored by list index or item data.
#include <QString>
#include <array>

#include "data/records.h"
#include "common/combostate.h"

class AlertSettings {
public:
    static constexpr int kTextCount = 7;  // Text1(0) number, (1) name, (2) city, (3..6) messages

    // Form_Load after the captions: the lists, the working copy from the
    // data, every control shown (and the rules run where the design has them).
    void Load();

    // The user's picks.
    void PickCombo1(int i, int index);
    void PickCombo2(int i, int index);
    void PickCombo3(int i, int index);
    void PickCombo4(int index);

    // OK: every control into the working copy; ManDownAlarm and ManDownDelay
    // into the optional settings at once; then the working copy into the
    // data, all but the tone patterns, which keep what their dialog stored.
    // A check box left as the load showed it keeps its stored value (one
    // other than 0 and 1 included).
    void Ok();
    // Command_RB: the tone patterns dialog (form "Frm_AlertVoice").
    static void TonesClick();

    // ---- state ----
    AlertSet AlertEdit;
    std::array<ComboState, 9> Combo1;
    std::array<ComboState, 9> Combo2;  // Combo2(2), the ring, is hidden
    std::array<ComboState, 3> Combo3;
    ComboState Combo4;
    std::array<QString, kTextCount> Text1;
    bool Check1 = false;  // man-down alarm
    bool Check2 = false;  // receive alarm

private:
    void FillAlertLists();
    void ShowAlertForm();
    void ModeRule();
    void FillIdCodes();
    void AnalogChannelRule();
    void CallTypeRule();
    void DigitalChannelRule();

    bool check1Shown_ = false;  // the check boxes as the load showed them
    bool check2Shown_ = false;
};
