#pragma once
// The receive group-call list editor: one list of GCallTable (grid 15), its
// name and up to 64 members, each a used group-call contact. Both lists, the
// contacts still available and the members, show the contact name with its
// number and are kept in name order (MemberPair::ByContact), so the members
// are stored in name order. A contact stands in a list under its number:
// two group contacts with one number, or a list naming a contact twice,
// make the list uneditable; the load reports the clash and the dialog closes
// itself.
#include <QString>

#include "data/records.h"
#include "editors/editorpattern.h"

class GCallEditor : public RecordEditor {
public:
    static constexpr int kGrid = 15;
    static constexpr int kNameMaxLength = 35;
    // The fixed head of the clash message.
    static constexpr const char* kClashText = "Show Contact List Error";

    GCallEditor();

    GCallInfo Work;    // the record being edited
    QString NameText;  // Text1
    MemberPair Lists{kGCallMemberCount};
    // Set by a load whose contact lists clashed (its message was shown);
    // the dialog then closes itself, storing nothing.
    bool ContactListError = false;

    // The first contact from index 0 on, other than x and used or not, with
    // the call type and number of contact x; -1 when none.
    static long FindClashingContact(long x);

    // The row of a contact: text the name, key "M" + number, sub-item the
    // number with key "C" + number.
    static ListRow ContactRow(const QString& name, long number);

protected:
    void ShowRecord() override;
    bool SaveRecord() override;

private:
    void ShowMemberList();
    void ShowAvailableList();
    void ReportClash(long x, bool memberList);
};
