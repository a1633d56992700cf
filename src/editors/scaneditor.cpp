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

int IndexOfItem(const PickItems& items, const QString& text, int32_t code) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Text == text && items[i].Data == code) return static_cast<int>(i);
    return 0;
}

int ItemOrZero(int value, int count) { return (value >= 0 && value < count) ? value : 0; }

}  // namespace

ScanEditor::ScanEditor() : RecordEditor(kGrid, kScanCount, 20300) {}

void ScanEditor::FillScanCombos() {
    const QString pri = GetLangText(2403);
    const QString off = GetLangText(2430);
    const QString time = GetLangText(2432);
    const QString plusSearch = QStringLiteral(" + ") + GetLangText(2433);
    PriorityModeItems = {off, pri + "1", pri + "2", pri + "1" + " + " + pri + "2"};
    RevertFull = {time,         time + plusSearch,       pri + "1",          pri + "2", GetLangText(2434),
                  GetLangText(2435), pri + "1" + plusSearch, pri + "2" + plusSearch};
    LookBackItems.clear();
    for (int i = 0; i <= 45; ++i) LookBackItems << FormatPattern((i + 5) / 10.0, QStringLiteral("#0.0"));
    ResumeItems.clear();
    for (int i = 0; i <= 49; ++i) ResumeItems << FormatPattern((i + 1) / 10.0, QStringLiteral("#0.0"));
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
    PriorityItems.clear();
    PriorityItems.push_back({GetLangText(2430), 0});
    PriorityItems.push_back({GetLangText(10320), 1});
    for (size_t i = 0; i < Lists.Members.size(); ++i)
        PriorityItems.push_back({Lists.Members[i].Name, Lists.MemberChannel(static_cast<int>(i)) + 1});
}

void ScanEditor::RefreshPriorityChoices() {
    const auto pick = [this](int sel) {
        return (sel >= 0 && sel < static_cast<int>(PriorityItems.size())) ? PriorityItems[static_cast<size_t>(sel)]
                                                                            : PickItem{QString(), -1};
    };
    const PickItem p1 = pick(Pri1Sel), p2 = pick(Pri2Sel);
    FillPriorityChoices();
    Pri1Sel = IndexOfItem(PriorityItems, p1.Text, p1.Data);
    Pri2Sel = IndexOfItem(PriorityItems, p2.Text, p2.Data);
}

void ScanEditor::InitRevertList() {
    RevertItems.clear();
    if (ModeSel < 0 || ModeSel > 3) return;
    for (int k : kRevertByMode[static_cast<size_t>(ModeSel)]) RevertItems << RevertFull[k];
    if (ModeSel == 1 || ModeSel == 3) Pri1Enabled = true;
    if (ModeSel == 2 || ModeSel == 3) Pri2Enabled = true;
}

int ScanEditor::RevertIndexOf(const QString& text) const {
    // The first master item with that text; 0 for an empty text or none.
    if (text.isEmpty()) return 0;
    const int i = static_cast<int>(RevertFull.indexOf(text));
    return i < 0 ? 0 : i;
}

void ScanEditor::ShowScanOptions() {
    ModeSel = Opt.PriorityMode <= 3 ? Opt.PriorityMode : 0;
    Pri1Sel = IndexOfItem(PriorityItems, GetScanSlotText(Opt.Priority1, QString()), Opt.Priority1);
    Pri2Sel = IndexOfItem(PriorityItems, GetScanSlotText(Opt.Priority2, QString()), Opt.Priority2);
    Pri1Enabled = Pri2Enabled = false;
    InitRevertList();
    const QString revert = RevertFull[Opt.Revert <= 7 ? Opt.Revert : 0];
    RevertSel = std::max(0, static_cast<int>(RevertItems.indexOf(revert)));
    LookASel = ItemOrZero(Opt.Timing[0] - 5, static_cast<int>(LookBackItems.size()));
    LookBSel = ItemOrZero(Opt.Timing[1] - 5, static_cast<int>(LookBackItems.size()));
    RxResumeSel = ItemOrZero(Opt.Timing[2] - 1, static_cast<int>(ResumeItems.size()));
    TxResumeSel = ItemOrZero(Opt.Timing[3] - 1, static_cast<int>(ResumeItems.size()));
}

void ScanEditor::ModeChanged() {
    const QString before = (RevertSel >= 0 && RevertSel < RevertItems.size()) ? RevertItems[RevertSel] : QString();
    InitRevertList();
    RevertSel = before.isEmpty() ? 0 : std::max(0, static_cast<int>(RevertItems.indexOf(before)));
    RevertChanged();
}

void ScanEditor::RevertChanged() {
    const QString text = (RevertSel >= 0 && RevertSel < RevertItems.size()) ? RevertItems[RevertSel] : QString();
    Opt.Revert = static_cast<uint8_t>(RevertIndexOf(text));
}

void ScanEditor::NameChanged() {
    NameText = ApplyByteLimit(NameText, kNameMaxLength);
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
    NameChanged();
    const QString name = RTrimNul(NameText);
    if (IsBlankName(name) || Lists.Members.empty()) {
        Work.Used = 0;
    } else {
        if (!IsNameUnique(Index(), 3, name)) {
            Refuse(kMsgNameUsed);
            return false;
        }
        const auto code = [this](int sel) {
            return (sel >= 0 && sel < static_cast<int>(PriorityItems.size()))
                       ? static_cast<int16_t>(PriorityItems[static_cast<size_t>(sel)].Data)
                       : int16_t{0};
        };
        Opt.PriorityMode = static_cast<uint8_t>(std::max(ModeSel, 0));
        Opt.Priority1 = code(Pri1Sel);
        Opt.Priority2 = code(Pri2Sel);
        Opt.Revert = static_cast<uint8_t>(
            RevertIndexOf((RevertSel >= 0 && RevertSel < RevertItems.size()) ? RevertItems[RevertSel] : QString()));
        Opt.Timing[0] = static_cast<uint8_t>(std::max(LookASel, 0) + 5);
        Opt.Timing[1] = static_cast<uint8_t>(std::max(LookBSel, 0) + 5);
        Opt.Timing[2] = static_cast<uint8_t>(std::max(RxResumeSel, 0) + 1);
        Opt.Timing[3] = static_cast<uint8_t>(std::max(TxResumeSel, 0) + 1);

        Work.Name = name + QChar(0);
        Work.Options = Opt;
        const int count = static_cast<int>(Lists.Members.size());
        Work.Members.Count = static_cast<int16_t>(count);
        for (int s = 0; s < kScanMemberCount; ++s) {
            if (s < count) {
                const ListRow& row = Lists.Members[static_cast<size_t>(s)];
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
    UpdateScanListRefs();
    return true;
}
