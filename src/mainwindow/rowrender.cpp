#include "mainwindow/rowrender.h"

#include "common/codekey.h"
#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/formatters.h"
#include "mainwindow/formatters2.h"
#include "mainwindow/gridlayout.h"
#include "platform/ui.h"

QString CodeKeyTextForGrid(long key) { return GetCodeKeyText(static_cast<int32_t>(key)); }

namespace {

// Name lookups of the renderer: the trimmed name of a record in use, "" for a
// record not in use or an index outside its table.
template <class TableT>
bool InUse(const TableT& t, long i) {
    return i >= 0 && i < TableT::size() && t[static_cast<int>(i)].Used > 0;
}

QString ContactNameOf(long i) { return InUse(Data.ContactTable, i) ? RTrimNul(Data.ContactTable[int(i)].Name) : QString(); }
QString RadioIdNameOf(long i) { return InUse(Data.PersonTable, i) ? RTrimNul(Data.PersonTable[int(i)].Name) : QString(); }

// A scan list's priority-channel value: 0 none, 1 the selected channel,
// n >= 2 the name of channel n - 2 ("" when that channel is not in use).
QString ScanSlotText(int value) {
    if (value == 0) return GetLangText(2430);
    if (value == 1) return GetLangText(10320);
    return InUse(Data.CHTable, value - 2) ? RTrimNul(Data.CHTable[value - 2].Name) : QString();
}

QString Num(long v) { return QString::number(v); }
QString Coded(long base, long value) { return GetLangText(base + value); }

void RenderChannel(const CHInfo& c, QStringList& o) {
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

void RenderSms(int kind, const SMSInfo& m, QStringList& o) {
    static const long base1[] = {10950, 11050, 0, 0};
    static const long base2[] = {10952, 11052, 11150, 11250};
    const int k = kind - 9;
    o[0] = Num(m.Number);
    if (base1[k]) o[1] = Coded(base1[k], m.Code1);
    o[2] = Coded(base2[k], m.Code2);
    o[3] = SmsTextForGrid(RTrimNul(m.Text));
}

}  // namespace

QStringList RenderGridRow(int kind, long row) {
    const GridSpec spec = GetGridSpec(kind);
    if (row < 1 || row >= spec.rows) return {};
    QStringList o;
    for (int c = 1; c < spec.cols; ++c) o << QString();
    const int i = static_cast<int>(row - 1);
    // Rows past a table's end name no record (grids 14 and 17 keep an empty row).
    switch (kind) {
        case 0: {
            const CHInfo& c = Data.CHTable[i];
            if (c.Used > 0) RenderChannel(c, o);
            break;
        }
        case 1: {
            const PersonInfo& p = Data.PersonTable[i];
            if (p.Used <= 0) break;
            o[0] = Num(p.RadioId);
            o[2] = RTrimNul(p.Name);
            break;
        }
        case 2: {
            const ZoneInfo& z = Data.ZoneTable[i];
            if (z.Used <= 0) break;
            o[2] = RTrimNul(z.Name);
            o[3] = Num(z.Members.Count);
            break;
        }
        case 3: {
            const ScanInfo& s = Data.ScanTable[i];
            if (s.Used <= 0) break;
            o[0] = RTrimNul(s.Name);
            o[1] = Num(s.Members.Count);
            o[2] = Coded(2430, s.Options.ScanMode);
            o[3] = ScanSlotText(s.Options.Priority1);
            o[4] = ScanSlotText(s.Options.Priority2);
            for (int t = 0; t < 4; ++t) o[5 + t] = numtext::FormatFixed(s.Options.Timing[t] * 0.1, 1);
            break;
        }
        case 4: {
            const CBInfo& b = Data.CBTable[i];
            if (b.Used <= 0) break;
            o[0] = RTrimNul(b.Digits).left(b.DigitCount < 0 ? 0 : b.DigitCount);
            o[1] = RTrimNul(b.Name);
            break;
        }
        case 5: {
            const ContactInfo& c = Data.ContactTable[i];
            if (c.Used <= 0) break;
            o[0] = Num(c.Number);
            o[1] = Coded(10553, (c.Ring > 1 && InitExtFlags[8] == 0) ? 0 : c.Ring);
            o[2] = RTrimNul(c.Name);
            o[3] = RTrimNul(c.City);
            o[4] = Coded(10550, c.CallType);
            o[5] = RTrimNul(c.Callsign);
            o[6] = RTrimNul(c.State);
            o[7] = RTrimNul(c.Country);
            o[8] = RTrimNul(c.Remarks);
            break;
        }
        case 6: {
            const RomaZoneInfo& z = Data.RomaZoneTable[i];
            if (z.Used <= 0) break;
            o[0] = RTrimNul(z.Name);
            o[1] = Num(z.Members.Count);
            break;
        }
        case 7: {
            const WanderCHInfo& w = Data.WanderCHTable[i];
            if (w.Used <= 0) break;
            o[0] = FormatFreq(w.RxFreq);
            o[1] = FormatFreq(w.TxFreq);
            o[2] = RoamColorCodeText(w.ColourCode);
            o[3] = RoamSlotText(w.TimeSlot);
            o[4] = RTrimNul(w.Name);
            break;
        }
        case 8: {
            const CallRecInfo& r = Data.CallRecTable[i];
            if (r.Used <= 0) break;
            o[0] = Num(r.CallId);
            const auto& d = r.DateTime;
            o[1] = FormatDateTime(d[0], d[1], d[2], d[3], d[4], d[5]);
            o[2] = FormatSeconds(r.Duration);
            break;
        }
        case 9: case 10: case 11: case 12: {
            const auto& t = kind == 9 ? Data.SMSBox1Table : kind == 10 ? Data.SMSBox2Table
                          : kind == 11 ? Data.SMSBox3Table : Data.SMSTable;
            if (t[i].Used > 0) RenderSms(kind, t[i], o);
            break;
        }
        case 15: {
            const GCallInfo& g = Data.GCallTable[i];
            if (g.Used <= 0) break;
            o[0] = RTrimNul(g.Name);
            o[1] = Num(g.Count);
            QString names;
            for (int m = 0; m < kGCallMemberCount && m < g.Count; ++m) names += ContactNameOf(g.Members[m]);
            o[2] = names;
            break;
        }
        case 16: {
            const EMGCode1Info& e = Data.EMGCode1Table[i];
            o[0] = HexPad(e.Code, 4);
            o[1] = CodeKeyTextForGrid(e.Key);
            break;
        }
        case 18: o[0] = FormatOffsetMHz(Data.AutoRepFreqTable[i]); break;
        case 19: {
            const EMGCodeInfo& e = Data.EMGCodeTable[i];
            o[0] = e.KeyId == 0 ? GetLangText(39006) : Num(e.KeyId);
            o[1] = e.Key.raw();  // shown exactly as stored
            break;
        }
        default: break;  // 13, 14, 17: no record contents
    }
    return o;
}

void ShowGridRow(int kind, long row) {
    if (kind < 0 || kind >= kGridCount) return;
    if (row < 1 || row >= GetGridSpec(kind).rows) return;
    platform::Views().ShowGridRow(kind, static_cast<int>(row));
}

void ReShow_GridData(int grid) {
    if (grid < 0 || grid >= kGridCount) return;
    platform::Views().ReShowGridData(grid);
}

void ShowListByData() { platform::Views().ShowListByData(); }
