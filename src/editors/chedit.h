#pragma once
// The logic of the channel editor (Frm_X_CH): the working copy of one channel
// (or of the channel template), the state of every control that shows it, the
// rules that run when the user changes a control, and the commit.
//
// The dialog is thin: it forwards each user action to a method here and then
// shows the state below (items, selection, enabled and visible flags, texts).
// Selections made by these rules behave as the user's own: outside loading
// they run the same list rules.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "common/boxfilter.h"
#include "common/combostate.h"
#include "data/records.h"

// -1 while the main window's default-channel command shows the editor (the
// channel template is edited), 0 otherwise.
extern int16_t TemplateEditMode;

struct ChCheck {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

// What a key typed into a text box does (the shared key filter's verdict).
using ChKey = KeyVerdict;

class ChannelEditor {
public:
    static constexpr int kCombo1Count = 29;
    static constexpr int kCheckCount = 12;
    static constexpr int kNameMaxBytes = 8;  // what Text3 lets a user type

    explicit ChannelEditor(bool templateMode) : templateMode_(templateMode) {}

    // Form_Load: captions, lists, the record (or the template) and the
    // Previous/Next state. Runs again after each successful Previous or Next.
    void Load();

    // ---- user actions ----
    // The user picked item `index` of Combo1(j).
    void SelectCombo1(int j, int index);
    // The user picked item `index` of the tone list Combo3(i).
    void SelectCombo3(int i, int index);
    // Check box k was ticked or cleared.
    void SetCheck(int k, bool checked);
    // Typing in the frequency boxes; the rules run when the box loses focus.
    void SetText1(int i, const QString& text) { text1[i] = text; }
    void Text1LostFocus();  // both boxes: CheckFreq
    void SetText2(const QString& text) { text2 = text; }
    void Text2LostFocus();
    // Any change of the name box's text (typed or put in by the program):
    // the text is kept as it is (the box holds typing to kNameMaxBytes) and
    // the field area follows whether it is empty.
    void SetText3(const QString& text);
    void Text3GotFocus();
    // Contact and scan-list pickers.
    void ContactClick();
    void ScanEditClick();

    // Key filters: frequency and user-tone boxes take digits and "." (the
    // shared key filter); the name box refuses "|" and lets all else pass.
    static ChKey FilterNumberKey(int code);
    static ChKey FilterNameKey(int code);
    // The user-defined CTCSS rule: 50.0 .. 260.0 Hz, "251.1" for a text that
    // is not a number.
    static QString Check_DefindCTCSS(const QString& text);

    // ---- commit ----
    // OK (0), Previous (1) or Next (2): the dialog arms its 200 ms timer.
    void RequestMove(int move) { moveRequest = move; }
    enum class CommitResult { Stay, Moved, Close };
    // The timer's tick: stores the channel (or the template) and moves.
    CommitResult Commit();

    // ---- state shown by the dialog ----
    CHInfo edit;  // the working copy (CHInfoEdit)
    std::array<ComboState, kCombo1Count> combo1;
    std::array<ComboState, 4> combo3;  // receive CTCSS, transmit CTCSS, receive DCS, transmit DCS
    ComboState combo2;                 // hidden: every key entry
    ComboState combo4;                 // hidden: every squelch mode
    std::array<ChCheck, kCheckCount> check1;
    std::array<QString, 2> text1;   // receive, transmit frequency
    QString text2;                  // user-defined CTCSS
    QString text3;                  // name
    bool text3Enabled = true;
    bool frame1Enabled = true;
    bool text2Enabled = true;
    bool contactEnabled = true;       // Command_Contact
    QString contactCaption;
    QString contactTip;
    QStringList list1;              // the channel's scan lists
    QString caption;
    std::array<long, kCombo1Count> label2Id{};  // language text of Label2(j)
    bool prevEnabled = true;
    bool nextEnabled = true;
    bool prevNextVisible = true;
    int moveRequest = 0;

    bool templateMode() const { return templateMode_; }
    bool loading() const { return loading_; }
    // The record number n edited (1..256).
    long recordNo() const;

    // Texts of every label of the dialog that do not change.
    static QString CheckText(int k);

private:
    void InitCaption();
    void InitComboList();
    void ShowRecord();
    void SetEnabledByType(int type);
    void ShowToneLists();
    void FillBusyLockList(int type);
    void SetSignalIdEnabled(int signalling);
    void FillSquelchModeList();
    void SetAprsEnabled();
    void CheckFreq();

    // A selection made by the program; runs the list rule like a user's
    // pick when the index changes and nothing is loading.
    void Select1(int j, int index);
    void SelectItem1(int j, int v);  // item(v): v when in the list, else 0
    void Select3(int i, int index);
    void Combo1Rule(int j);
    void CheckRule(int k);
    void ApplyNameRule();

    bool templateMode_;
    bool loading_ = false;
    // Combo1(8) offers a subset of the squelch modes: the master index of
    // each item shown.
    std::vector<int> squelchMap_;
};
