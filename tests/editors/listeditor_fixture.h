#pragma once
// The editor world of editors_fixture.h with the texts of the group-call,
// roaming and encryption editors, the UHF band 400 - 480 MHz, and the table
// entry numbers new data has.
#include "data/band.h"
#include "data/picklists.h"
#include "editors_fixture.h"

namespace edfix {

class ListEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        home.writeLanguage("english.ini",
                           "[OTHER]\n2001=T2001\n10500=No.\n12005=Contacts\n11910=Slot1\n11911=Slot2\n"
                           "11912=Any\n20050=None\n20600=RoamZone\n21500=GroupList\n21600=Key\n21700=T21700\n"
                           "21800=Offset\n21900=RoamCH\n99000=T99000\n99002=T99002\n99003=T99003\n"
                           "99023=T99023\n99024=T99024\n99122=T99122\n99123=T99123\n99124=T99124\n");
        InitModelAndBand();
        for (int i = 0; i < kGCallCount; ++i) Data.GCallTable[i].EntryNo = static_cast<int16_t>(i + 1);
        for (int i = 0; i < kRomaZoneCount; ++i) Data.RomaZoneTable[i].EntryNo = static_cast<int16_t>(i + 1);
        for (EMGCode1Info& c : Data.EMGCode1Table) c.Code = c.Key = 65535;
    }

    static ContactInfo& GroupContact(int i, const QString& name, int number) {
        return testdata::Contact(i, name, number, 1);
    }
    // The texts of column 0 (the item texts) of rows.
    static QStringList Texts(const ListRows& rows) {
        QStringList out;
        for (const ListRow& r : rows) out << r.Text;
        return out;
    }
};

}  // namespace edfix
