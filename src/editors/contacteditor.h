#pragma once
// The digital-contact editor: one contact of ContactTable (grid 5) on a
// working copy of the whole record: number, call type, name, ring setting and
// the five optional texts. A contact is used when it has a name and a number.
#include <QString>
#include <array>

#include "common/combostate.h"
#include "editors/editorpattern.h"

class ContactEditor : public RecordEditor {
public:
    static constexpr int kGrid = 5;
    static constexpr long kMaxNumber = 16776415;
    static constexpr long kAllCallNumber = 16777215;
    static constexpr int kNumberMaxLength = 8;
    static constexpr int kNameMaxLength = 16;
    // City, callsign, state, country, remarks.
    static constexpr std::array<int, 5> kExtraMaxLength = {15, 8, 16, 16, 16};

    ContactEditor();

    ContactInfo Work;  // ContactInfoEdit
    QString NumberText;  // Text1(0)
    QString NameText;    // Text1(1)
    std::array<QString, 5> Extra;  // Text1(2)..Text1(6)
    ComboState CallTypeList;  // Combo1(1): 0 private, 1 group, 2 all call
    ComboState RingList;      // Combo1(0): two items, four with the vibration feature
    bool RingEnabled = true;
    bool NumberEnabled = true;
    // Which optional texts are shown (feature flags 0..4).
    std::array<bool, 5> ExtraVisible{};

    // The call-type rule, run after every change of the call type.
    void CallTypeChanged();
    // The number rule, run when the number box is left and before a save.
    void NumberLostFocus();
    // True when no used contact other than this one has the all-call number.
    bool IsAllCallFree() const;

protected:
    void ShowRecord() override;
    bool SaveRecord() override;
};
