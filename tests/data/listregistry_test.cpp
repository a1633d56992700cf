// The list registry: every list has one consistent entry, the table walks
// behave alike for every list, and the row commands run each list's upkeep.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "common/textnum.h"
#include "data/clipboard.h"
#include "data/listregistry.h"
#include "refs_fixture.h"

using namespace refsfix;

namespace {

class ListRegistry : public DataTest {};

std::vector<const ListDescriptor*> AllLists() {
    std::vector<const ListDescriptor*> out;
    for (int g = 0; g < kListKindCount; ++g) out.push_back(FindList(g));
    return out;
}

}  // namespace

TEST_F(ListRegistry, EveryListHasOneConsistentEntry) {
    EXPECT_EQ(FindList(-1), nullptr);
    EXPECT_EQ(FindList(kListKindCount), nullptr);
    std::set<int16_t> listTypes;
    std::set<const void*> records;
    for (const ListDescriptor* l : AllLists()) {
        ASSERT_NE(l, nullptr);
        const int g = GridNumber(l->kind);
        SCOPED_TRACE(g);
        EXPECT_EQ(FindList(g), l);
        EXPECT_EQ(&ListOf(l->kind), l);
        if (!l->table) {
            // Grids without a list: nothing to name, copy, delete or paste.
            EXPECT_STREQ(l->tableName, "");
            EXPECT_EQ(l->capacity, 0);
            EXPECT_TRUE(l->names == NameRule::None && !l->rowDelete && !l->rowPaste && !l->numberFree);
            continue;
        }
        EXPECT_STRNE(l->tableName, "");
        EXPECT_EQ(l->capacity, l->table->Capacity());
        // Names: a name test needs a name field; a default name fits it.
        EXPECT_TRUE(l->names == NameRule::None || l->table->NameBytes() > 0);
        if (l->defaultName) {
            EXPECT_EQ(l->names, NameRule::Unique);
            EXPECT_LE(static_cast<int>(strlen(l->defaultName)), l->table->NameBytes());
        }
        // Row commands: a deleted row needs a used flag; a pasted one a
        // clipboard record and an entry number; a copied one a delete.
        const void* slot = l->table->ClipboardSlot(RowClipboard);
        EXPECT_TRUE(!l->rowDelete || l->table->HasUsedFlag());
        EXPECT_TRUE(!slot || l->rowDelete);
        EXPECT_TRUE(!l->rowPaste || (slot && l->table->HasEntryNo()));
        EXPECT_TRUE(l->rowDelete || (!l->afterDelete && !l->keepOnDelete));
        EXPECT_TRUE(l->rowPaste || !l->afterPaste);
        if (slot) records.insert(slot);
        if (l->listType != kNoListType) {
            EXPECT_TRUE(listTypes.insert(l->listType).second);
            EXPECT_EQ(FindListByType(l->listType), l);
        }
    }
    // One clipboard record per copyable list, the four message lists sharing one.
    EXPECT_EQ(records.size(), 8u);
    for (ListKind k : {ListKind::MessageBox1, ListKind::MessageBox2, ListKind::MessageBox3})
        EXPECT_EQ(ListOf(k).table->ClipboardSlot(RowClipboard), &RowClipboard.Message);
    EXPECT_EQ(FindListByType(7), nullptr);   // the FM radio list has no grid
    EXPECT_EQ(FindListByType(-1), nullptr);
    EXPECT_EQ(FindListByType(6), &ListOf(ListKind::PresetMessages));
}

TEST_F(ListRegistry, TypedTableAccessChecksTheTableType) {
    using Messages = Table<SMSInfo, kSMSCount>;
    EXPECT_EQ(ListTableIn<Messages>(Data, 9), &Data.SMSBox1Table);
    EXPECT_EQ(ListTableIn<Messages>(Data, 12), &Data.SMSTable);
    EXPECT_EQ(ListTableIn<Messages>(Data, 0), nullptr);   // channels
    EXPECT_EQ(ListTableIn<Messages>(Data, 13), nullptr);  // no list
    EXPECT_EQ(ListTableIn<Messages>(Data, 20), nullptr);
    const DataSet& d = Data;
    EXPECT_EQ((ListTableIn<Table<CHInfo, kChannelCount>>(d, 0)), &Data.CHTable);
}

// The walks are written once for every list: the same steps give the same
// answers on each table, in a data set of its own.
TEST_F(ListRegistry, TableWalksAgreeOnEveryList) {
    for (const ListDescriptor* l : AllLists()) {
        if (!l->table) continue;
        const ListTable& t = *l->table;
        SCOPED_TRACE(l->tableName);
        DataSet d;
        const long last = t.Capacity() - 1;
        EXPECT_FALSE(t.InUse(d, -1));
        EXPECT_FALSE(t.InUse(d, t.Capacity()));
        if (!t.HasUsedFlag()) {
            EXPECT_TRUE(t.InUse(d, 0) && t.InUse(d, last));  // every record is present
            EXPECT_EQ(t.FirstUsed(d), 0);
            continue;
        }
        EXPECT_EQ(t.FirstUsed(d), -1);
        t.SetUsed(d, last, 1);
        t.SetUsed(d, t.Capacity(), 1);  // outside: nothing
        EXPECT_TRUE(t.InUse(d, last));
        EXPECT_EQ(t.Used(d, last), 1);
        EXPECT_EQ(t.FirstUsed(d), last);
        t.SetEntryNo(d, last, last + 1);
        if (t.NameBytes() == 0) {
            EXPECT_EQ(t.FindByName(d, ""), -1);
            EXPECT_TRUE(t.NameFree(d, "", -1));
            continue;
        }
        t.SetName(d, last, QString("Name") + QChar(0) + "x");
        EXPECT_EQ(t.Name(d, last), "Name");
        EXPECT_EQ(t.FindByName(d, "Name  "), last);
        EXPECT_FALSE(t.NameFree(d, "Name", 0));
        EXPECT_TRUE(t.NameFree(d, "Name", last));   // the record itself
        EXPECT_TRUE(t.NameFree(d, "name", 0));      // case counts
        t.SetUsed(d, last, 0);
        EXPECT_EQ(t.FindByName(d, "Name"), -1);    // not in use: no name
        EXPECT_EQ(t.Name(d, last), "Name");
        // The name field takes as many characters as its width.
        t.SetName(d, 0, QString(t.NameBytes() + 5, QLatin1Char('n')));
        EXPECT_EQ(t.Name(d, 0).size(), t.NameBytes());
    }
    EXPECT_TRUE(Data == DataSet());  // the working data was not touched
}

// A delete runs the list's delete upkeep only; a paste its paste upkeep.
TEST_F(ListRegistry, DeleteAndPasteRunTheirListsUpkeep) {
    // Group lists: delete repairs channels only when the list was in use;
    // paste always does, and redraws the channel grid.
    Contact(0, "G", 1, 1);
    GroupList(1, "L", {0});
    Channel(0, "A").RxGroupList = 2;
    Data.GCallTable[3].EntryNo = 4;
    DeleteGridRow(15, 4);                  // not in use: no upkeep
    EXPECT_TRUE(views_.grids.empty());
    CopyGridRow(15, 4);                    // an empty record
    EXPECT_TRUE(PasteGridRow(15, 2));
    EXPECT_EQ(Data.GCallTable[1].Used, 0);
    EXPECT_EQ(Data.GCallTable[1].EntryNo, 2);
    EXPECT_EQ(Data.CHTable[0].RxGroupList, 0);
    EXPECT_EQ(views_.grids, std::vector<int>{0});

    // Contacts: the delete upkeep takes the contact out of the group lists,
    // with the call type it has.
    Contact(1, "G2", 2, 1);
    GroupList(2, "M", {0, 1});
    DeleteGridRow(5, 1);
    EXPECT_EQ(GroupMembers(2), std::vector<int>{1});

    // Lists without upkeep change only the row.
    Data.SMSTable[4].Used = 1;
    Data.SMSTable[4].Text = "hi";
    const DataSet before = [] {
        DataSet d = Data;
        d.SMSTable[4].Used = 0;
        return d;
    }();
    DeleteGridRow(12, 5);
    EXPECT_TRUE(Data == before);
}
