/*
 * Loads, edits and stores one scan list: its member channels with their zones, and its options
 * held in Opt. ShowRecord refills the combos, copies the record into Work and Opt, builds the
 * member, available and priority rows, and then shows the options. In and Out move rows and
 * refresh the priority choices; ModeChanged rebuilds the revert items. SaveRecord reads every
 * combo back into Opt, fills Work's member slots, writes the table and updates scan-list
 * references.
 */
#include "scaneditor.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/langtext.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/names.h"
#include "data/refs.h"

namespace {

// The revert items (indexes into the master list) each priority mode offers.
const std::array<std::vector<int>, 4> kRevertByMode = {{
    {0, 1, 4, 5},
    {0, 1, 2, 4, 5, 6},
    {0, 1, 3, 4, 5, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
}};

}  // namespace

ScanEditor::ScanEditor() : RecordEditor(kGrid, kScanCount, 20300) {}

ComboState& ScanEditor::Combo1List(int i) {
    static constexpr std::array<ComboState ScanEditor::*, 8> kLists{
        &ScanEditor::ModeList,  &ScanEditor::Pri1List,     &ScanEditor::Pri2List,     &ScanEditor::RevertList,
        &ScanEditor::LookAList, &ScanEditor::LookBList, &ScanEditor::RxResumeList, &ScanEditor::TxResumeList,
    };
    // The 1-based combo number is clamped, so 0 maps to ModeList and 9 to TxResumeList.
    return this->*kLists[static_cast<size_t>(std::clamp(i, 1, 8) - 1)];
}

void ScanEditor::FillScanCombos() {
    const QString pri = GetLangText(2403);
    const QString off = GetLangText(2430);
    const QString time = GetLangText(2432);
    const QString plusSearch = QStringLiteral(" + ") + GetLangText(2433);
    // The mode positions 0..3 mean off, priority 1, priority 2 and both, which are the modes
    // InitRevertList tests.
    ModeList.SetTexts({off, pri + "1", pri + "2", pri + "1" + " + " + pri + "2"});
    // The eight master revert texts; Opt.Revert stores an index into this list, not a combo
    // position.
    RevertFull = {time,         time + plusSearch,       pri + "1",          pri + "2", GetLangText(2434),
                  GetLangText(2435), pri + "1" + plusSearch, pri + "2" + plusSearch};
    // The look timings store position + 5 and the resume timings position + 1; ShowScanOptions
    // subtracts the same amounts.
    LookAList.SetTexts(TenthTexts(5, 50, QStringLiteral("#0.0")));
    LookBList.items = LookAList.items;
    RxResumeList.SetTexts(TenthTexts(1, 50, QStringLiteral("#0.0")));
    TxResumeList.items = RxResumeList.items;
}

void ScanEditor::ShowRecord() {
    FillScanCombos();
    Work = Data.ScanTable[static_cast<int>(Index())];
    Opt = Work.Options;
    Lists.Clear();
    if (Work.Used < 1) {
        Lists.Avail = ScanAvailRows({});
        FillPriorityChoices();
        NameText = DefaultScanListName(Index());
    } else {
        NameText = RTrimNul(Work.Name);
        Lists.Members = ScanMemberRows(Work.Members);
        Lists.Avail = ScanAvailRows(Lists.Members);
        FillPriorityChoices();
    }
    ShowScanOptions();
    FrameEnabled = true;
}

void ScanEditor::FillPriorityChoices() {
    // The fixed items carry data 0 (off) and 1. Each member carries its channel number plus one.
    PickItems items{{GetLangText(2430), 0}, {GetLangText(10320), 1}};
    for (size_t i = 0; i < Lists.Members.size(); ++i)
        items.push_back({Lists.Members[i].Name, Lists.MemberChannel(static_cast<int>(i)) + 1});
    Pri1List.items = Pri2List.items = items;
}

void ScanEditor::RefreshPriorityChoices() {
    // Each choice stays on its channel, else goes to off.
    const PickItem p1{Pri1List.text(), Pri1List.data(-1)}, p2{Pri2List.text(), Pri2List.data(-1)};
    FillPriorityChoices();
    Pri1List.ChooseTextAndData(p1.Text, p1.Data);
    Pri2List.ChooseTextAndData(p2.Text, p2.Data);
}

void ScanEditor::InitRevertList() {
    RevertList.items.clear();
    const int mode = ModeList.index;
    // A mode outside 0..3 leaves the revert list empty.
    if (mode < 0 || mode > 3) return;
    for (int k : kRevertByMode[static_cast<size_t>(mode)]) RevertList.AddText(RevertFull[k]);
    // This only sets the enable flags; ShowScanOptions clears them before calling it.
    if (mode == 1 || mode == 3) Pri1Enabled = true;
    if (mode == 2 || mode == 3) Pri2Enabled = true;
}

int ScanEditor::RevertIndexOf(const QString& text) const {
    // The first master item with that text; 0 for an empty text or none.
    if (text.isEmpty()) return 0;
    // Example: the priority-2 text returns master index 3, although in mode 2 it is the third
    // combo item.
    const int i = static_cast<int>(RevertFull.indexOf(text));
    return i < 0 ? 0 : i;
}

void ScanEditor::ShowScanOptions() {
    ModeList.ChoosePosition(Opt.PriorityMode);
    Pri1List.ChooseTextAndData(GetScanSlotText(Opt.Priority1, QString()), Opt.Priority1);
    Pri2List.ChooseTextAndData(GetScanSlotText(Opt.Priority2, QString()), Opt.Priority2);
    Pri1Enabled = Pri2Enabled = false;
    InitRevertList();
    // A stored revert above 7 shows master item 0.
    RevertList.ChooseText(RevertFull[Opt.Revert <= 7 ? Opt.Revert : 0]);
    LookAList.ChoosePosition(Opt.Timing[0] - 5);
    LookBList.ChoosePosition(Opt.Timing[1] - 5);
    RxResumeList.ChoosePosition(Opt.Timing[2] - 1);
    TxResumeList.ChoosePosition(Opt.Timing[3] - 1);
}

void ScanEditor::ModeChanged() {
    const QString before = RevertList.text();
    InitRevertList();
    // The revert text is kept when the new mode offers it; otherwise the first item is chosen.
    RevertList.index = before.isEmpty() ? 0 : std::max(0, RevertList.find(before));
    RevertChanged();
}

void ScanEditor::RevertChanged() {
    Opt.Revert = static_cast<uint8_t>(RevertIndexOf(RevertList.text()));
}

void ScanEditor::NameChanged() {
    // Re-entering a name after a blank one shows Opt again, so choices not yet copied into Opt go
    // back to Opt's values.
    if (NameText.trimmed().isEmpty()) {
        FrameEnabled = false;
    } else if (!FrameEnabled) {
        FrameEnabled = true;
        ShowScanOptions();
    }
}

void ScanEditor::NameGotFocus() {
    if (IsBlankName(NameText)) NameText = DefaultScanListName(Index());
}

long ScanEditor::In() {
    const long msg = Lists.In();
    RefreshPriorityChoices();
    return msg;
}

long ScanEditor::Out() {
    const long msg = Lists.Out();
    RefreshPriorityChoices();
    return msg;
}

long ScanEditor::Order(int index) { return Lists.Order(index); }

bool ScanEditor::SaveRecord() {
    // The frame state is brought in line with the name before the store reads anything.
    NameChanged();
    const QString name = RTrimNul(ApplyByteLimit(NameText, kNameMaxLength));
    if (IsBlankName(name) || Lists.Members.empty()) {
        Work.Used = 0;
    } else {
        if (!IsNameUnique(Index(), 3, name)) {
            Refuse(kMsgNameUsed);
            return false;
        }
        // With no selection, each max stores position 0.
        Opt.PriorityMode = static_cast<uint8_t>(std::max(ModeList.index, 0));
        Opt.Priority1 = static_cast<int16_t>(Pri1List.data(0));
        Opt.Priority2 = static_cast<int16_t>(Pri2List.data(0));
        Opt.Revert = static_cast<uint8_t>(RevertIndexOf(RevertList.text()));
        Opt.Timing[0] = static_cast<uint8_t>(std::max(LookAList.index, 0) + 5);
        Opt.Timing[1] = static_cast<uint8_t>(std::max(LookBList.index, 0) + 5);
        Opt.Timing[2] = static_cast<uint8_t>(std::max(RxResumeList.index, 0) + 1);
        Opt.Timing[3] = static_cast<uint8_t>(std::max(TxResumeList.index, 0) + 1);

        Work.Name = name + QChar(0);
        Work.Options = Opt;
        const int count = static_cast<int>(Lists.Members.size());
        Work.Members.Count = static_cast<int16_t>(count);
        for (int s = 0; s < kScanMemberCount; ++s) {
            if (s < count) {
                const ListRow& row = Lists.Members[static_cast<size_t>(s)];
                // The zone is the row key after its first character, with -1 when that does not
                // convert; the channel is stored 0-based.
                Work.Members.Zones[s] = static_cast<int16_t>(ValOrDefault(row.NameKey.mid(1), -1));
                Work.Members.Channels[s] = static_cast<int16_t>(Lists.MemberChannel(s) - 1);
            } else {
                Work.Members.Zones[s] = -1;
                Work.Members.Channels[s] = -1;
            }
        }
        Work.Used = 1;
    }
    Data.ScanTable[static_cast<int>(Index())] = Work;
    // This runs after the table write, so it sees the stored list.
    UpdateScanListRefs();
    return true;
}
