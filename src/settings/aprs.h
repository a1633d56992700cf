#pragma once
// The logic of the APRS settings dialog (Frm_APRS). The dialog keeps no
// working copy: its controls are the working state, filled from APRSData at
// load and written back on OK. This class holds that state (Combo1(0..19),
// the report channels Combo2(0..7) and slots Combo3(0..7), the boxes
// Text1(0..11), the position tab) and runs the dialog's rules: the click
// rules of the combos, the rules of a box the focus leaves, the conversion
// between the two position tabs, and OK.
//
// Values are shown and stored by list index or item data. While Load runs
// the click rules stay quiet.
#include <QString>
#include <array>

#include "common/boxfilter.h"
#include "data/records.h"
#include "common/combostate.h"

class APRSSettings {
public:
    static constexpr int kCombo1Count = 20;
    static constexpr int kReportCount = 8;
    static constexpr int kTextCount = 12;
    // The upload number of an all call; numbers above kUploadMax are cut.
    static constexpr int32_t kAllCallUpload = 16777215;
    static constexpr int32_t kUploadMax = 16776415;

    // The key filter and length of box i: digits and "." for the frequency
    // and the four position boxes, digits for the upload number, any
    // character 0..127 elsewhere; the clipboard keys pass (a paste is reduced
    // to what the filter takes).
    static BoxFilter TextFilter(int i);

    // Form_Load: the lists, every control from APRSData, the fixed-beacon
    // combo disabled without the GPS feature.
    void Load();

    // The user's picks; a pick runs the combo's click rule.
    void PickCombo1(int i, int index);
    void PickCombo2(int i, int index);
    void PickCombo3(int i, int index);
    // The text of box i as the box holds it: the box filters what the user
    // types, pastes or drops; a stored text it shows is kept whole.
    void SetText(int i, const QString& text);
    // The focus leaves box i: its rule runs (the frequency may warn).
    void LeaveText(int i);
    // True while the frequency box holds a text its rule has not checked
    // (since the load or since it was last changed); OK checks it then, so a
    // frequency the rule has just warned about is not warned about again.
    bool FreqCheckPending() const { return !freqChecked_ || Text1[0] != checkedFreq_; }
    // The position tab shown changes to tab (0 degrees and minutes, 1
    // decimal degrees): the tab left is converted into the other.
    void SelectTab(int tab);

    // OK: the frequency rule (unless the box was checked as it stands) and
    // the minutes rules, the decimal tab converted when it is shown, then
    // every control into APRSData. A callsign, path, symbol or comment box
    // that still shows its stored text keeps the stored field as it is.
    void Ok();

    // ---- state ----
    std::array<ComboState, kCombo1Count> Combo1;
    std::array<ComboState, kReportCount> Combo2;
    std::array<ComboState, kReportCount> Combo3;
    std::array<QString, kTextCount> Text1;
    std::array<bool, kTextCount> textEnabled{true, true, true, true, true, true, true, true, true, true, true, true};
    bool tabEnabled = true;  // SSTab1
    int currentTab = 0;
    bool FormLoading = false;
    double CurFreq = 0;
    double CurLat = 0;
    double CurLon = 0;

private:
    void FillAPRSLists();
    void ShowAPRSForm();
    void Combo1Click(int i);
    void ConvertAPRSPosition(int direction);
    void MinutesRule(int i);
    void DegreesRule(int i, double limit);
    void UploadRule();
    void SaveAPRSForm();

    std::array<QString, kTextCount> shownText_;  // the texts the load showed
    bool freqChecked_ = false;
    QString checkedFreq_;  // the frequency text as its rule last left it
};
