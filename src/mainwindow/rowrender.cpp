/*
 * Builds grid rows on demand: RenderGridRow finds the grid's descriptor, makes one empty text per
 * column after the label column, asks the list registry whether record row - 1 is in use, and only
 * then calls the descriptor's renderer. Each renderer reads the global Data tables and fills texts
 * by position, o[k] being column k + 1; slots it skips stay empty. The redraw functions check the
 * grid and row range and pass the request to platform::Views().
 */
#include "mainwindow/rowrender.h"

#include "common/codekey.h"
#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "mainwindow/gridlayout.h"
#include "mainwindow/gridregistry.h"
#include "platform/ui.h"

QString CodeKeyTextForGrid(long key) { return GetCodeKeyText(static_cast<int32_t>(key)); }

namespace {

// Name lookups of the renderer: the trimmed name of a record in use, "" for a
// record not in use or an index outside its table.
template <class TableT>
bool InUse(const TableT& t, long i) {
    // The bounds test runs before the element is read, so a stored link of -1 or past the table's
    // end names nothing.
    return i >= 0 && i < TableT::size() && t[static_cast<int>(i)].Used > 0;
}

QString ContactNameOf(long i) { return InUse(Data.ContactTable, i) ? RTrimNul(Data.ContactTable[int(i)].Name) : QString(); }
QString RadioIdNameOf(long i) { return InUse(Data.PersonTable, i) ? RTrimNul(Data.PersonTable[int(i)].Name) : QString(); }

// A scan list's priority-channel value: 0 none, 1 the selected channel,
// n >= 2 the name of channel n - 2 ("" when that channel is not in use).
QString ScanSlotText(int value) {
    if (value == 0) return GetLangText(2430);
    if (value == 1) return GetLangText(10320);
    // Value 5 gives the name of channel 3.
    return InUse(Data.CHTable, value - 2) ? RTrimNul(Data.CHTable[value - 2].Name) : QString();
}

QString Num(long v) { return QString::number(v); }
// Coded(10053, 2) gives language text 10055.
QString Coded(long base, long value) { return GetLangText(base + value); }

}  // namespace

void RenderChannelRow(int, int i, QStringList& o) {
    const CHInfo& c = Data.CHTable[i];
    o[0] = FormatFreq(c.RxFreq);
    o[1] = GetTxFreqStr(c.RxFreq, c.OffsetDir, c.Offset);
    o[2] = Coded(10053, c.ChType);
    o[3] = Coded(10057, c.TxPower);
    o[4] = Coded(10061, c.Bandwidth);
    o[5] = GetToneText(c.RxToneType, c.RxCtcss, c.RxDcs, c.UserCtcss);
    o[6] = GetToneText(c.TxToneType, c.TxCtcss, c.TxDcs, c.UserCtcss);
    o[7] = RTrimNul(c.Name);
    o[8] = ContactNameOf(c.Contact);
    o[9] = RadioIdNameOf(c.RadioId);
    o[10] = GetSignalText(c.OptSignal, c.DtmfCode, c.TwoToneCode, c.FiveToneCode);
}

void RenderRadioIdRow(int, int i, QStringList& o) {
    const PersonInfo& p = Data.PersonTable[i];
    o[0] = Num(p.RadioId);
    o[2] = RTrimNul(p.Name);
}

void RenderZoneRow(int, int i, QStringList& o) {
    const ZoneInfo& z = Data.ZoneTable[i];
    o[2] = RTrimNul(z.Name);
    o[3] = Num(z.Members.Count);
}

void RenderScanListRow(int, int i, QStringList& o) {
    const ScanInfo& s = Data.ScanTable[i];
    o[0] = RTrimNul(s.Name);
    o[1] = Num(s.Members.Count);
    o[2] = Coded(2430, s.Options.ScanMode);
    o[3] = ScanSlotText(s.Options.Priority1);
    o[4] = ScanSlotText(s.Options.Priority2);
    for (int t = 0; t < 4; ++t) o[5 + t] = FormatFixedHalfEven(s.Options.Timing[t] * 0.1, 1);
}

void RenderAddressBookRow(int, int i, QStringList& o) {
    const CBInfo& b = Data.CBTable[i];
    // Only the first DigitCount characters show; a negative count shows none.
    o[0] = RTrimNul(b.Digits).left(b.DigitCount < 0 ? 0 : b.DigitCount);
    o[1] = RTrimNul(b.Name);
}

void RenderContactRow(int, int i, QStringList& o) {
    const ContactInfo& c = Data.ContactTable[i];
    o[0] = Num(c.Number);
    // Ring values above 1 show as value 0 unless feature byte 8 is set: Ring 2 with that byte zero
    // gives text 10553.
    o[1] = Coded(10553, (c.Ring > 1 && InitExtFlags[8] == 0) ? 0 : c.Ring);
    o[2] = RTrimNul(c.Name);
    o[3] = RTrimNul(c.City);
    o[4] = Coded(10550, c.CallType);
    o[5] = RTrimNul(c.Callsign);
    o[6] = RTrimNul(c.State);
    o[7] = RTrimNul(c.Country);
    o[8] = RTrimNul(c.Remarks);
}

void RenderRoamZoneRow(int, int i, QStringList& o) {
    const RomaZoneInfo& z = Data.RomaZoneTable[i];
    o[0] = RTrimNul(z.Name);
    o[1] = Num(z.Members.Count);
}

void RenderRoamChannelRow(int, int i, QStringList& o) {
    const WanderCHInfo& w = Data.WanderCHTable[i];
    o[0] = FormatFreq(w.RxFreq);
    o[1] = FormatFreq(w.TxFreq);
    o[2] = RoamColorCodeText(w.ColourCode);
    o[3] = RoamSlotText(w.TimeSlot);
    o[4] = RTrimNul(w.Name);
}

void RenderCallRecordRow(int, int i, QStringList& o) {
    const CallRecInfo& r = Data.CallRecTable[i];
    o[0] = Num(r.CallId);
    const auto& d = r.DateTime;
    o[1] = FormatDateTime(d[0], d[1], d[2], d[3], d[4], d[5]);
    o[2] = FormatSeconds(r.Duration);
}

void RenderMessageRow(int grid, int i, QStringList& o) {
    // Text bases of the status (Code1) and send-type (Code2) columns of grids 9..12.
    static const long base1[] = {10950, 11050, 0, 0};
    static const long base2[] = {10952, 11052, 11150, 11250};
    const auto* t = ListTableIn<Table<SMSInfo, kSMSCount>>(Data, grid);
    // k is the grid's place among the four message grids: grid 9 gives 0, grid 12 gives 3; any
    // other grid, or a grid without an SMS table, renders nothing.
    const int k = grid - GridNumber(ListKind::MessageBox1);
    if (!t || k < 0 || k > 3) return;
    const SMSInfo& m = (*t)[i];
    o[0] = Num(m.Number);
    if (base1[k]) o[1] = Coded(base1[k], m.Code1);
    o[2] = Coded(base2[k], m.Code2);
    o[3] = SmsTextForGrid(RTrimNul(m.Text));
}

void RenderGroupListRow(int, int i, QStringList& o) {
    const GCallInfo& g = Data.GCallTable[i];
    o[0] = RTrimNul(g.Name);
    o[1] = Num(g.Count);
    QString names;
    // Names are joined with no separator; the loop stops at the smaller of Count and
    // kGCallMemberCount, and a member not in use adds nothing.
    for (int m = 0; m < kGCallMemberCount && m < g.Count; ++m) names += ContactNameOf(g.Members[m]);
    o[2] = names;
}

void RenderEncryptionCodeRow(int, int i, QStringList& o) {
    const EMGCode1Info& e = Data.EMGCode1Table[i];
    o[0] = HexPad(e.Code, 4);
    o[1] = CodeKeyTextForGrid(e.Key);
}

void RenderRepeaterOffsetRow(int, int i, QStringList& o) { o[0] = FormatOffsetMHz(Data.AutoRepFreqTable[i]); }

void RenderEncryptionKeyRow(int, int i, QStringList& o) {
    const EMGCodeInfo& e = Data.EMGCodeTable[i];
    // Key ID 0 shows language text 39006 instead of a number.
    o[0] = e.KeyId == 0 ? GetLangText(39006) : Num(e.KeyId);
    o[1] = e.Key.raw();  // shown exactly as stored
}

QStringList RenderGridRow(int kind, long row) {
    const GridDescriptor* g = FindGrid(kind);
    // Row 0 is the header: Zones with 17 rows renders rows 1 to 16, and row 17 gives an empty
    // list.
    if (!g || row < 1 || row >= g->spec.rows) return {};
    QStringList o;
    // One slot per column after column 0, so renderers can assign by index: Channels' 13 columns
    // give 12 slots, of which RenderChannelRow fills 11.
    for (int c = 1; c < g->spec.cols; ++c) o << QString();
    // Only records in use are shown; rows past a table's end name no record
    // (grids 14 and 17 keep an empty row).
    const int i = static_cast<int>(row - 1);
    const ListTable* t = ListOf(g->kind).table;
    // Grids without a renderer (13, 14, 17) or without a table, and records not in use, keep
    // all-empty texts.
    if (g->render && t && t->InUse(Data, i)) g->render(kind, i, o);
    return o;
}

void ShowGridRow(int kind, long row) {
    if (kind < 0 || kind >= kGridCount) return;
    // Row 0 and rows at or past the grid's row count are dropped before the view is asked.
    if (row < 1 || row >= GetGridSpec(kind).rows) return;
    platform::Views().ShowGridRow(kind, static_cast<int>(row));
}

void ReShow_GridData(int grid) {
    if (grid < 0 || grid >= kGridCount) return;
    platform::Views().ReShowGridData(grid);
}

void ShowListByData() { platform::Views().ShowListByData(); }
