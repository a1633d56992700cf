/*
 * Edits one channel of CHTable, or the channel template when templateMode_ is set, through the
 * working copy `edit`. Load builds every pick list, then ShowRecord copies the record into `edit`
 * and onto the controls with loading_ set. While loading_ is set, Select1 shows values without
 * running their rules, so the enabling is applied explicitly instead. After that, each pick-list
 * and check-box change goes through Combo1Rule, SelectCombo3 or CheckRule, which write the value
 * back into `edit` and rebuild the lists and enabling that depend on it. Commit stores `edit`,
 * repairs references and, for Previous or Next, loads the neighbouring record.
 */
#include "editors/chedit.h"

#include <algorithm>
#include <cmath>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/chtemplate.h"
#include "data/dataset.h"
#include "data/freqrules.h"
#include "data/gridstate.h"
#include "data/lookups.h"
#include "data/names.h"
#include "data/picklists.h"
#include "data/refs.h"
#include "editors/contactpicker.h"
#include "editors/scanmember.h"
#include "platform/ui.h"

int16_t TemplateEditMode = 0;

namespace {

// A frequency in 10 Hz units, as its "#0.00000" text shows it.
long long Units10Hz(double mhz) {
    // Non-finite or huge values give 0, so llround stays in range. For example, 145.6125 MHz gives
    // 14561250.
    if (!std::isfinite(mhz) || std::fabs(mhz) > 1e9) return 0;
    return std::llround(mhz * 100000.0);
}

// FindComboText with no default, as an index: the item equal to text, else
// item 0; none for an empty list or an empty text found.
int FindIndex(const ComboState& c, const QString& text) {
    const int i = c.findOrFirst(text);
    // An empty text at the found position, which covers an empty list, gives -1, so Select1 shows
    // no item.
    return c.textAt(i).isEmpty() ? -1 : i;
}

const PickItems& DcsItems() {
    static const PickItems items = [] {
        QStringList l;
        for (int i = 0; i < 512; ++i) l << QStringLiteral("D") + OctText(i, 3) + QStringLiteral("N");
        for (int i = 0; i < 512; ++i) l << QStringLiteral("D") + OctText(i, 3) + QStringLiteral("I");
        return PlainItems(l);
    }();
    return items;
}

}  // namespace

long ChannelEditor::recordNo() const {
    // The grid is clamped to 0..19. Outside template mode the number is clamped to
    // 1..kChannelCount, so CHTable[n - 1] is always a valid row.
    const int grid = std::clamp<int>(EditListIndex, 0, 19);
    const long n = EditRecordNo[grid];
    if (templateMode_) return n;
    return std::clamp<long>(n, 1, kChannelCount);
}

QString ChannelEditor::CheckText(int k) {
    // Check boxes 10 and 11 take texts outside the 20040 + k run.
    if (k == 10) return GetLangText(20090);
    if (k == 11) return GetLangText(20091);
    return GetLangText(20040 + k);
}

void ChannelEditor::Load() {
    // Stays set until the record is shown, so the Select1 calls made while filling the controls
    // write nothing into `edit`.
    loading_ = true;
    // Which APRS controls the feature flags allow.
    const bool analogAprs = InitExtFlags[9] != 0;
    const bool digitalAprs = InitExtFlags[10] != 0;
    combo1[21].visible = analogAprs || digitalAprs;
    combo1[22].visible = analogAprs;
    combo1[23].visible = combo1[24].visible = digitalAprs;
    combo1[26].visible = true;
    combo1[5].visible = combo1[16].visible = false;
    check1[4].visible = check1[5].visible = check1[9].visible = false;

    InitCaption();
    InitComboList();
    ShowRecord();
    if (templateMode_) prevNextVisible = false;
    // Previous is off on the first channel and Next on the last, so a move never leaves the table.
    const long n = recordNo();
    prevEnabled = nextEnabled = true;
    if (n <= 1)
        prevEnabled = false;
    else if (n >= kChannelCount)
        nextEnabled = false;
    loading_ = false;
}

void ChannelEditor::InitCaption() {
    if (templateMode_) {
        caption = GetLangText(29008).remove(QLatin1Char('&'));
    } else {
        const int grid = std::clamp<int>(EditListIndex, 0, 19);
        caption = GetLangText(20000) + QStringLiteral("---") + GetRowLabel(grid, recordNo(), 0);
    }
    // The first 20 labels use 20020 + j and the later ones 20130 + j; for example, label 21 uses
    // 20151.
    for (int j = 0; j < kCombo1Count; ++j) label2Id[j] = j < 20 ? 20020 + j : 20130 + j;
}

void ChannelEditor::InitComboList() {
    // Every list is rebuilt from empty, so Previous and Next never leave
    // duplicate items.
    for (ComboState& c : combo1) {
        c.items.clear();
        c.index = -1;
    }
    combo1[0].items = TextItems({20053, 20054, 20055, 20056});
    combo1[1].items = TextItems({20057, 20058, 20059, 20060});
    combo1[2].items = TextItems({20061, 20062});
    combo1[3].items = combo1[4].items = TextItems({20050, 20079, 20080});
    combo1[6].items = RadioIdPickItems();
    combo1[7].items = TextItems({20050, 20066, 20067});
    combo1[9].items = TextItems({20050, 20063, 20064, 20065});
    combo1[10].items = DtmfIdItems();
    combo1[11].items = TwoToneIdItems();
    combo1[12].items = FiveToneIdItems();
    combo1[13].items = TextItems({20050, 20073, 20074, 20075});
    combo1[14].items = NumberItems(0, 15);
    combo1[15].items = TextItems({20077, 20078});
    combo1[16].items = ScanListPickItems();
    combo1[17].items = GroupListPickItems();
    combo1[18].SetTexts(QStringList{GetLangText(20050)} + NumberTexts(1, 32));
    combo1[19].items = TextItems({20086, 20087});
    combo1[20].SetTexts({GetLangText(20050)});
    // Only decode entries in use are listed, by their 1-based number, so an item's position is not
    // its number: lookups in both directions go through the text.
    for (int i = 0; i < kTwoToneDecodeCount; ++i)
        if (Data.TwoToneDecode[i].Used > 0) combo1[20].AddText(QString::number(i + 1));
    combo1[21].items = TextItems({20050, 20053, 20054});
    combo1[22].items = TextItems({20050, 20073, 20074});
    combo1[23].items = TextItems({20050, 20085});
    combo1[24].items = NumberItems(1, 8);
    combo1[26].items = TextItems({20050, 20085});
    combo1[27].items = combo1[28].items = TextItems({39006, 39007});

    // The key lists: every key entry in the hidden list, the entries with a
    // key ID in the visible one.
    combo2.SetTexts({GetLangText(20050)});
    combo2.index = -1;
    combo1[25].SetTexts({GetLangText(20050)});
    // The hidden list has one item per EMGCodeTable entry after "none", so its position is what
    // EncryptKey stores. The visible list skips key ID 0, so its positions differ, and the two are
    // matched by key ID text.
    for (const EMGCodeInfo& k : Data.EMGCodeTable) {
        combo2.AddText(QString::number(k.KeyId));
        if (k.KeyId != 0) combo1[25].AddText(QString::number(k.KeyId));
    }
    combo4.items = TextItems({20068, 20069, 20070, 20071, 20072});
    combo4.index = -1;

    // The tone lists: the CTCSS lists are fixed, the DCS lists built here.
    for (int i = 0; i < 2; ++i)
        if (combo3[i].items.empty()) combo3[i].SetTexts(CtcssToneList());
    for (int i = 2; i < 4; ++i) {
        combo3[i].items = DcsItems();
        combo3[i].index = -1;
    }
}

void ChannelEditor::ShowRecord() {
    const long n = recordNo();
    // 1. The source and the working copy.
    if (templateMode_)
        edit = ChannelTemplate;
    else
        edit = Data.CHTable[static_cast<int>(n - 1)];
    // 2. An unused channel starts from the template.
    if (edit.Used > 0) {
        // Both branches are later overridden by the name rule that SetText3 runs.
        frame1Enabled = true;
    } else {
        // An unused channel shows the template's values; they reach the table only if Commit gives
        // the channel a name.
        edit = NewChannelFromTemplate(n);
        frame1Enabled = false;
    }
    // 3. The name; its change rule enables the field area.
    text3Enabled = true;
    SetText3(RTrimNul(edit.Name));
    // Outside template mode a blank name is replaced by the default name, which enables the field
    // area again.
    if (!templateMode_ && RTrimNul(text3).isEmpty()) SetText3(DefaultChannelName(n - 1));
    // 4. Frequencies.
    text1[0] = FormatFreq(edit.RxFreq);
    text1[1] = GetTxFreqStr(edit.RxFreq, edit.OffsetDir, edit.Offset);
    // 5. Type and the enabling it brings.
    SelectItem1(0, edit.ChType);
    // The type rule is called directly, because Select1 does not run it while loading. It also
    // rebuilds the busy lock list before step 6 selects that list's item.
    SetEnabledByType(combo1[0].index);
    // 6. Power, bandwidth, busy lock, tones.
    SelectItem1(7, edit.BusyLock);
    SelectItem1(1, edit.TxPower);
    SelectItem1(2, edit.Bandwidth);
    SelectItem1(3, edit.RxToneType);
    // Select3 writes back even while loading, so an out-of-range tone index is stored in `edit` as
    // 0.
    Select3(0, edit.RxCtcss);
    Select3(2, edit.RxDcs);
    SelectItem1(4, edit.TxToneType);
    Select3(1, edit.TxCtcss);
    Select3(3, edit.TxDcs);
    ShowToneLists();
    // 7. Contact.
    contactCaption = GetContactName(edit.Contact);
    // The contact number is kept as text; ContactClick and Commit parse it back, and a text that
    // is not a number becomes -1.
    contactTip = QString::number(GetContactNumber(edit.Contact));
    // 8. Radio ID.
    Select1(6, FindIndex(combo1[6], GetRadioIdName(edit.RadioId)));
    // 9. Squelch (hidden master list), signalling and its IDs.
    combo4.ChoosePosition(edit.SquelchMode);
    SelectItem1(9, edit.OptSignal);
    const int ids[3] = {edit.DtmfCode, edit.TwoToneCode, edit.FiveToneCode};
    // Stored code indexes are 0-based and the lists show 1-based numbers: DtmfCode 4 selects "5",
    // and idValue turns "5" back into 4.
    for (int i = 0; i < 3; ++i) Select1(10 + i, FindIndex(combo1[10 + i], QString::number(ids[i] + 1)));
    // The signalling was selected only after the type rule enabled the ID lists, so the enabling
    // is redone for the value now shown.
    if (combo1[9].enabled) SetSignalIdEnabled(combo1[9].index);
    // 10. PTT ID, colour code, time slot, group list, encryption, 2-tone decode.
    SelectItem1(13, edit.PttId);
    SelectItem1(14, edit.ColourCode);
    SelectItem1(15, edit.TimeSlot);
    Select1(17, FindIndex(combo1[17], GetGroupListName(edit.RxGroupList)));
    SelectItem1(18, edit.DigitalEncrypt);
    SelectItem1(19, edit.EncryptType);
    Select1(20, FindIndex(combo1[20], QString::number(edit.TwoToneDecodeNo)));
    // 11. User-defined CTCSS.
    text2 = FormatPattern(edit.UserCtcss / 10.0, QStringLiteral("#0.0"));
    // 12. Check boxes; each change runs its rule.
    SetCheck(0, edit.TxProhibit == 1);
    SetCheck(1, edit.Reverse == 1);
    SetCheck(2, edit.Tdma == 1);
    SetCheck(3, edit.TdmaAdaptive == 1);
    SetCheck(4, edit.Repeater == 1);
    SetCheck(6, edit.CallConfirm == 1);
    SetCheck(7, edit.Talkaround == 1);
    SetCheck(8, edit.LoneWorker == 1);
    SetCheck(9, edit.GpsReport == 1);
    SetCheck(10, edit.Tdma2 == 1);
    SetCheck(11, edit.AutoScan == 1);
    // 13. APRS.
    SelectItem1(21, edit.AprsReportMode);
    SelectItem1(22, edit.AnalogAprsMode);
    SelectItem1(23, edit.DigitalAprsMode);
    SelectItem1(24, edit.AprsReportChannel);
    SetAprsEnabled();
    // 14. Key: the hidden full list holds the stored index; the visible list
    // shows the same key ID.
    combo2.ChoosePosition(edit.EncryptKey);
    // A hidden position of 0, or a key ID missing from the visible list, shows the first item.
    Select1(25, combo2.index > 0 ? std::max(combo1[25].find(combo2.text()), 0) : 0);
    combo1[27].enabled = combo1[28].enabled = combo1[25].enabled && combo1[25].index >= 1;
    // 15. Auto-roam limit, multiple key, random key.
    SelectItem1(26, edit.AutoRoamLimit);
    SelectItem1(27, edit.MultiKey);
    SelectItem1(28, edit.RandomKey);
    // 16. Squelch choices.
    FillSquelchModeList();
    // 17. Scan lists: the work list, compacted into the working copy.
    LoadScanWork(edit.ScanLists);
    list1 = ShowScanWork();
}

void ChannelEditor::Select1(int j, int index) {
    ComboState& c = combo1[j];
    // An index past the list falls back to item 0, or to -1 for an empty list. The rule then runs
    // only when the selection actually changes, so reselecting the same item writes nothing.
    if (index >= c.count()) index = c.count() > 0 ? 0 : -1;
    if (c.index == index) return;
    c.index = index;
    if (!loading_ && index >= 0) Combo1Rule(j);
}

void ChannelEditor::SelectItem1(int j, int v) {
    const ComboState& c = combo1[j];
    if (c.items.empty()) {
        Select1(j, -1);
        return;
    }
    // The stored value is used as a list position; for example, TxPower 7 on a four-item list
    // selects item 0.
    Select1(j, v >= 0 && v < c.count() ? v : 0);
}

void ChannelEditor::Select3(int i, int index) {
    ComboState& c = combo3[i];
    if (c.items.empty()) return;
    c.index = index >= 0 && index < c.count() ? index : 0;
    // No loading guard: the shown value is written back.
    SelectCombo3(i, c.index);
}

void ChannelEditor::SelectCombo1(int j, int index) {
    if (j < 0 || j >= kCombo1Count) return;
    ComboState& c = combo1[j];
    if (index < 0 || index >= c.count()) return;
    // Unlike Select1, this runs the rule even when the index is unchanged; out-of-range requests
    // are ignored.
    c.index = index;
    if (!loading_) Combo1Rule(j);
}

void ChannelEditor::SelectCombo3(int i, int index) {
    if (i < 0 || i > 3 || index < 0 || index >= combo3[i].count()) return;
    combo3[i].index = index;
    const auto v = static_cast<int16_t>(index);
    switch (i) {
    case 0: edit.RxCtcss = v; break;
    case 1: edit.TxCtcss = v; break;
    case 2: edit.RxDcs = v; break;
    default: edit.TxDcs = v; break;
    }
}

void ChannelEditor::Combo1Rule(int j) {
    const int i = combo1[j].index;
    const QString t = combo1[j].text();
    const auto v16 = static_cast<int16_t>(i);
    // Byte fields take 0 when nothing is selected, while 16-bit fields keep -1.
    const auto v8 = static_cast<uint8_t>(std::max(i, 0));
    auto idValue = [&t]() -> int16_t {
        bool ok = false;
        const double d = ToDouble(t, &ok);
        return ok ? static_cast<int16_t>(RoundHalfEven(d) - 1) : 0;
    };
    switch (j) {
    case 0: edit.ChType = v16; SetEnabledByType(i); break;
    case 1: edit.TxPower = v16; break;
    case 2: edit.Bandwidth = v16; break;
    case 3: edit.RxToneType = v16; ShowToneLists(); break;
    case 4: edit.TxToneType = v16; ShowToneLists(); break;
    case 6: edit.RadioId = static_cast<int16_t>(FindRadioIdByName(t, 0)); break;
    case 7: edit.BusyLock = v16; break;
    case 8: {
        // The visible squelch list offers only some modes; squelchMap_ turns a visible position
        // into the hidden list's position, which is what SquelchMode stores.
        const int master = i >= 0 && i < static_cast<int>(squelchMap_.size()) ? squelchMap_[i] : 0;
        combo4.index = master;
        edit.SquelchMode = static_cast<int16_t>(master);
        break;
    }
    case 9: edit.OptSignal = v16; if (combo1[9].enabled) SetSignalIdEnabled(i); break;
    case 10: edit.DtmfCode = idValue(); break;
    case 11: edit.TwoToneCode = idValue(); break;
    case 12: edit.FiveToneCode = idValue(); break;
    case 13: edit.PttId = v16; break;
    case 14: edit.ColourCode = v16; break;
    case 15: edit.TimeSlot = v16; break;
    case 17: edit.RxGroupList = static_cast<int16_t>(FindGroupListByName(t, 0)); break;
    case 18: edit.DigitalEncrypt = v8; break;
    case 19: edit.EncryptType = v16; break;
    case 20: {
        bool ok = false;
        const double d = ToDouble(t, &ok);
        // The item text is the 1-based decode number; a text that does not parse stores 0.
        edit.TwoToneDecodeNo = ok ? static_cast<int16_t>(RoundHalfEven(d)) : 0;
        break;
    }
    case 21: edit.AprsReportMode = v8; SetAprsEnabled(); break;
    case 22: edit.AnalogAprsMode = v8; break;
    case 23: edit.DigitalAprsMode = v8; break;
    case 24: edit.AprsReportChannel = v8; break;
    case 25: {
        // The visible item's text is the key ID, so EncryptKey gets that ID's position in the
        // hidden list, or 0 when the ID is not found.
        const int k = combo2.find(t);
        combo2.index = std::max(k, 0);
        edit.EncryptKey = static_cast<int16_t>(combo2.index);
        combo1[27].enabled = combo1[28].enabled = i >= 1;
        break;
    }
    case 26: edit.AutoRoamLimit = v8; break;
    case 27: edit.MultiKey = v8; break;
    case 28: edit.RandomKey = v8; break;
    default: break;  // 5 and 16 are hidden and store nothing
    }
    // Tone types and signalling decide which squelch modes are offered, so the squelch list is
    // rebuilt after them.
    if (j == 3 || j == 4 || j == 9) FillSquelchModeList();
}

void ChannelEditor::SetEnabledByType(int type) {
    // Everything a type may turn off is first turned back on, so changing the type never leaves
    // controls disabled from the previous type.
    for (int j : {3, 4, 6, 8, 9}) combo1[j].enabled = true;
    for (ComboState& c : combo3) c.enabled = true;
    text2Enabled = true;
    contactEnabled = true;
    SetSignalIdEnabled(combo1[9].index);
    for (int j : {13, 14, 15, 17, 18, 19, 20}) combo1[j].enabled = true;

    // Encryption scheme of the optional settings: per-channel encryption
    // lists, or the key list.
    if (Data.SettingsData.OptionSet.EncryptionScheme == 0) {
        combo1[18].enabled = combo1[19].enabled = true;
        combo1[25].enabled = combo1[27].enabled = combo1[28].enabled = false;
    } else {
        combo1[18].enabled = combo1[19].enabled = false;
        combo1[25].enabled = true;
    }
    for (int k = 1; k <= 7; ++k) check1[k].enabled = true;

    switch (type) {
    case 0:
        contactEnabled = false;
        for (int j : {6, 14, 15, 17, 18, 19, 25}) combo1[j].enabled = false;
        for (int k : {6, 4, 2, 3}) check1[k].enabled = false;
        break;
    case 1:
        for (int j : {3, 4, 8, 9, 10, 11, 20, 12, 13}) combo1[j].enabled = false;
        for (ComboState& c : combo3) c.enabled = false;
        text2Enabled = false;
        check1[1].enabled = false;
        break;
    case 2:
    case 3:
        combo1[9].enabled = false;
        // Types 2 and 3 force the signalling to item 0; outside loading, rule 9 also stores that
        // in OptSignal.
        Select1(9, combo1[9].count() > 0 ? 0 : -1);
        for (int j : {10, 11, 20, 12, 13}) combo1[j].enabled = false;
        check1[type == 2 ? 4 : 1].enabled = false;
        break;
    default:
        break;
    }
    // The key options are enabled only when the key list is enabled and an item past "none" is
    // chosen.
    combo1[27].enabled = combo1[28].enabled = combo1[25].enabled && combo1[25].index >= 1;
    FillBusyLockList(type);
}

void ChannelEditor::ShowToneLists() {
    for (ComboState& c : combo3) c.visible = false;
    if (combo1[3].index == 1) combo3[0].visible = true;
    if (combo1[3].index == 2) combo3[2].visible = true;
    if (combo1[4].index == 1) combo3[1].visible = true;
    if (combo1[4].index == 2) combo3[3].visible = true;
}

void ChannelEditor::FillBusyLockList(int type) {
    ComboState& c = combo1[7];
    const int remembered = c.index;
    c.items.clear();
    c.index = -1;
    // Even types get a three-item list and odd types a four-item one, each with its own label.
    if ((type & 1) == 0) {
        label2Id[7] = 20027;
        c.items = TextItems({20050, 20066, 20067});
    } else {
        label2Id[7] = 20081;
        c.items = TextItems({20082, 20083, 20084, 20088});
    }
    // The list was reset to -1, so reselecting always counts as a change: outside loading, rule 7
    // stores the position, and a position past the new list becomes 0.
    if (remembered >= 0) SelectItem1(7, remembered);
}

void ChannelEditor::SetSignalIdEnabled(int signalling) {
    // Only the ID list matching signalling 1, 2 or 3 is enabled; 0 or -1 disables all three.
    combo1[10].enabled = signalling == 1;
    combo1[11].enabled = signalling == 2;
    combo1[12].enabled = signalling == 3;
}

void ChannelEditor::FillSquelchModeList() {
    // The tone that counts: the transmit tone when reversed.
    const int tone = check1[1].checked ? combo1[4].index : combo1[3].index;
    const int signalling = combo1[9].index;
    ComboState& c = combo1[8];
    c.items.clear();
    c.index = -1;
    squelchMap_.clear();
    // Masters past the hidden list's end are skipped, so squelchMap_ never holds a position combo4
    // lacks.
    auto add = [&](int master) {
        if (master < combo4.count()) {
            c.AddText(combo4.textAt(master));
            squelchMap_.push_back(master);
        }
    };
    add(0);
    // Master 0 is always offered. A tone with no signalling adds 1, a tone with signalling adds 1
    // to 4, and signalling alone adds 2. For example, a receive tone with signalling 2 offers
    // masters 0, 1, 2, 3 and 4.
    if (tone != 0 && tone >= 0) {
        if (signalling <= 0)
            add(1);
        else
            for (int m = 1; m <= 4; ++m) add(m);
    } else if (signalling > 0) {
        add(2);
    }
    // Show the stored mode when it is offered, else the first item.
    int pick = 0;
    for (int i = 0; i < static_cast<int>(squelchMap_.size()); ++i)
        if (squelchMap_[i] == combo4.index) pick = i;
    // The list was cleared to -1, so outside loading rule 8 always runs: a stored mode that is no
    // longer offered is saved as master 0.
    Select1(8, c.items.empty() ? -1 : pick);
}

void ChannelEditor::SetAprsEnabled() {
    const int mode = combo1[21].index;
    // Mode 1 enables the analog option and mode 2 the two digital options; any other mode enables
    // neither.
    combo1[22].enabled = mode == 1;
    combo1[23].enabled = combo1[24].enabled = mode == 2;
}

void ChannelEditor::SetCheck(int k, bool checked) {
    if (k < 0 || k >= kCheckCount || check1[k].checked == checked) return;
    check1[k].checked = checked;
    CheckRule(k);
}

void ChannelEditor::CheckRule(int k) {
    const int16_t v = check1[k].checked ? 1 : 0;
    switch (k) {
    case 0: edit.TxProhibit = v; break;
    case 1:
        // Reverse and Talkaround exclude each other. Reverse also switches which tone counts for
        // squelch, so the squelch list is rebuilt.
        edit.Reverse = v;
        if (v == 1) {
            edit.Talkaround = 0;
            SetCheck(7, false);
        }
        FillSquelchModeList();
        break;
    case 2: edit.Tdma = v; break;
    case 3: edit.TdmaAdaptive = v; break;
    case 4: edit.Repeater = v; break;
    case 6: edit.CallConfirm = v; break;
    case 7:
        edit.Talkaround = v;
        if (v == 1) {
            edit.Reverse = 0;
            SetCheck(1, false);
        }
        break;
    case 8: edit.LoneWorker = v; break;
    case 9: edit.GpsReport = static_cast<uint8_t>(v); break;
    case 10: edit.Tdma2 = static_cast<uint8_t>(v); break;
    case 11: edit.AutoScan = static_cast<uint8_t>(v); break;
    default: break;  // 5 stores nothing
    }
}

ChKey ChannelEditor::FilterNumberKey(int code) { return FilterKey(DecimalFilter(), code); }

ChKey ChannelEditor::FilterNameKey(int code) { return code == '|' ? ChKey::Discard : ChKey::Pass; }

void ChannelEditor::Text1LostFocus() { CheckFreq(); }

void ChannelEditor::CheckFreq() {
    // Receive: the band rule, falling back to the frequency it had.
    text1[0] = FormatFreqText(text1[0], edit.RxFreq, true);
    edit.RxFreq = ToDouble(text1[0]);
    // Transmit: the same rule, falling back to the receive frequency.
    text1[1] = FormatFreqText(text1[1], edit.RxFreq, true);
    const double tx = ToDouble(text1[1]);
    // Direction and offset from the two texts as shown.
    const long long rxU = Units10Hz(edit.RxFreq);
    const long long txU = Units10Hz(tx);
    // Comparing whole 10 Hz units avoids floating-point noise. For example, RX 145.6 and TX 145.0
    // give 14560000 and 14500000, so Offset is 0.6 and OffsetDir is 2.
    if (txU > rxU) {
        edit.Offset = static_cast<double>(txU - rxU) / 100000.0;
        edit.OffsetDir = 1;
    } else if (txU == rxU) {
        edit.Offset = 0;
        edit.OffsetDir = 0;
    } else {
        edit.Offset = static_cast<double>(rxU - txU) / 100000.0;
        edit.OffsetDir = 2;
    }
    // A split channel cannot use talkaround.
    if (edit.OffsetDir > 0) {
        SetCheck(7, false);
        edit.Talkaround = 0;
    }
}

QString ChannelEditor::Check_DefindCTCSS(const QString& text) {
    bool ok = false;
    double v = ToDouble(text, &ok);
    // Text that does not parse becomes 251.1; values are clamped to 50..260, so "300" becomes
    // "260.0" and "12" becomes "50.0".
    if (!ok) return FormatPattern(2511 / 10.0, QStringLiteral("#0.0"));
    if (v < 50) v = 50.0;
    if (v > 260) v = 260.0;
    return FormatPattern(v, QStringLiteral("#0.0"));
}

void ChannelEditor::Text2LostFocus() {
    text2 = Check_DefindCTCSS(text2);
    // Stored in tenths: "88.5" becomes 885.
    edit.UserCtcss = static_cast<int16_t>(RoundHalfEven(ToDouble(text2) * 10.0));
}

void ChannelEditor::SetText3(const QString& text) {
    text3 = text;
    ApplyNameRule();
}

void ChannelEditor::ApplyNameRule() {
    // The name box holds what the user types to the byte limit; a name shown
    // from the record or a default name longer than that stays whole.
    frame1Enabled = !RTrimNul(text3).isEmpty();
}

void ChannelEditor::Text3GotFocus() {
    // Entering a blank name box fills in the default name, which also enables the field area.
    if (RTrimNul(text3).isEmpty()) SetText3(DefaultChannelName(recordNo() - 1));
}

void ChannelEditor::ContactClick() {
    // The current contact is handed to the picker through shared globals; the caption and number
    // change only when the picker sets ContactSelDone.
    ContactSelNone = 0;
    ContactSelName = contactCaption;
    ContactSelNumber = static_cast<int32_t>(ValOrDefault(contactTip, -1));
    ContactSelDone = 0;
    platform::Ui().ShowForm(QStringLiteral("Frm_Contact_Sel"));
    if (ContactSelDone != 0) {
        contactCaption = ContactSelName;
        contactTip = QString::number(ContactSelNumber);
    }
}

void ChannelEditor::ScanEditClick() {
    // The scan lists are written into `edit` only when the scan form sets ScanWorkOK.
    ScanWorkOK = 0;
    platform::Ui().ShowForm(QStringLiteral("Frm_CH_ScanList"));
    if (ScanWorkOK != 0) {
        StoreScanWork(edit.ScanLists);
        list1 = ShowScanWork();
    }
}

ChannelEditor::CommitResult ChannelEditor::Commit() {
    const int move = moveRequest;
    // The move request is used once, so a later commit does not move again.
    moveRequest = 0;
    const QString name = RTrimNul(text3);
    const auto contactOf = [this] {
        return static_cast<int32_t>(FindContact(contactCaption, 0, 1, ValOrDefault(contactTip, -1)));
    };

    if (templateMode_) {
        // An empty template name is stored as a null string, without the terminating NUL.
        edit.Name = name.isEmpty() ? QString() : name + QChar(0);
        edit.Contact = contactOf();
        ChannelTemplate = edit;
        // A failed template save is reported, but the editor still closes.
        if (!SaveChannelTemplate()) platform::MsgBox(GetLangText(99113), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return CommitResult::Close;
    }

    const long n = recordNo();
    CHInfo& row = Data.CHTable[static_cast<int>(n - 1)];
    // Captured before the row changes, as UpdateChannelRefs needs the state from before the
    // change.
    const int oldUsed = row.Used;
    if (name.isEmpty()) {
        // A blank name only clears Used and skips the uniqueness check; the rest of the row keeps
        // its old values.
        row.Used = 0;
    } else {
        // Uniqueness is checked only when SameName is above 0; a clash stores nothing and keeps
        // the editor open.
        if (SameName > 0 && !IsChannelUnique(n - 1, name, edit)) {
            platform::MsgBox(GetLangText(99013));
            return CommitResult::Stay;
        }
        edit.Contact = contactOf();
        edit.Name = name + QChar(0);
        edit.Used = 1;
        row = edit;
    }
    UpdateChannelRefs(n, oldUsed);

    if (move == 1 || move == 2) {
        const long to = move == 1 ? n - 1 : n + 1;
        // At either end of the table the record is still stored, but the editor closes instead of
        // moving.
        if (to >= 1 && to <= kChannelCount) {
            const int grid = std::clamp<int>(EditListIndex, 0, 19);
            // The row just stored is redrawn before the grid's record number moves and Load shows
            // the neighbour.
            platform::Views().ShowGridRow(grid, static_cast<int>(n));
            EditRecordNo[grid] = static_cast<int32_t>(to);
            Load();
            return CommitResult::Moved;
        }
    }
    return CommitResult::Close;
}
