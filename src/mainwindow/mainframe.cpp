/*
 * Keeps the main window's rules as plain functions over values and callbacks: the tree plan and
 * click mapping, row counting, splitter clamps, the close prompt, geometry, the view-flag record
 * and the About texts. Language texts arrive through textOf or GetLangText and settings through
 * the caller's QSettings, so the window only applies the results to widgets.
 */
#include "mainwindow/mainframe.h"

#include <QSettings>
#include <algorithm>

#include "common/langtext.h"
#include "mainwindow/gridregistry.h"
#include "platform/progfolder.h"
#include "platform/recordfile.h"
#include "platform/ui.h"
#include "radiolink/commstate.h"

std::vector<TreeNodeSpec> BuildTreePlan(const std::function<QString(long)>& textOf, const unsigned char* ext) {
    std::vector<TreeNodeSpec> nodes;
    // Parents come before their children in the list, so a caller adding nodes in order finds each
    // parent already there; only the root and "NP" start expanded.
    nodes.push_back({"NR", "", QStringLiteral("TQ-58"), true});
    nodes.push_back({"NP", "NR", textOf(13000), true});
    nodes.push_back({"ND", "NR", textOf(13001), false});
    nodes.push_back({"NA", "NR", textOf(13002), false});
    // Grid leaves are always present, even with an empty text.
    for (int k = 0; k < kGridCount; ++k) {
        // FindGrid cannot fail for 0..kGridCount - 1; grids with no tree parent (4, 8 to 14, 17 to
        // 19) get no leaf.
        const char* parent = FindGrid(k)->treeParent;
        if (parent) nodes.push_back({"N" + QString::number(k), QLatin1String(parent), textOf(12000 + k), false});
    }
    // The other leaves only when the language file names them.
    for (int k = 20; k <= 39; ++k) {
        if (k == 25) continue;
        const QString text = textOf(12000 + k);
        if (text.isEmpty()) continue;
        QString parent;
        if (k == 20 || k == 21 || k == 26 || k == 27 || k == 28) parent = "NP";
        else if (k >= 22 && k <= 24) parent = "NA";
        else if (k >= 30) parent = "ND";
        else if (k == 29 && (ext[9] != 0 || ext[10] != 0)) parent = "NP";
        // Only node 29 can reach this point with no parent, when feature bytes 9 and 10 are both
        // zero; it is then dropped.
        if (parent.isEmpty()) continue;
        nodes.push_back({"N" + QString::number(k), parent, text, false});
    }
    return nodes;
}

// Reads the number after the key's first character: "N30" gives 30 and opens the encryption keys
// in grid 19, "NR" fails to parse and does nothing, and "N25" matches no case and does nothing.
TreeAction TreeClickAction(const QString& key) {
    TreeAction a;
    const QString s = key.mid(1);
    bool ok = false;
    const int k = s.toInt(&ok);
    if (!ok) return a;
    if (k >= 0 && k <= 19) {
        a.kind = TreeAction::ShowGrid;
        a.grid = k;
        return a;
    }
    static const struct { int k; const char* form; } forms[] = {
        {20, "Frm_Normal"}, {21, "Frm_Opt"},  {22, "Frm5Tone"},   {23, "Frm2Tone"},
        {24, "FrmDTMF"},    {26, "FrmAlert"}, {28, "Frm_OneKey"}, {29, "Frm_APRS"}};
    for (const auto& f : forms)
        if (f.k == k) {
            a.kind = TreeAction::ShowForm;
            a.form = QString::fromLatin1(f.form);
            return a;
        }
    if (k == 27) a.kind = TreeAction::RadioInfo;
    if (k == 30) {
        a.kind = TreeAction::EncryptionKeys;
        a.grid = 19;
    }
    return a;
}

// Counts from topRow up to the first hidden row: topRow 5, rows 10, row 8 hidden gives 3. A hidden
// top row also gives 0, as does topRow at or past rows.
int VisibleRowCount(int topRow, int rows, const std::function<bool(int)>& rowVisible) {
    for (int r = topRow; r < rows; ++r)
        if (!rowVisible(r)) return r - topRow;
    return 0;
}

// The lower bound is applied last, so it wins on a narrow window: width 50 gives an upper bound of
// 20, then 30.
int ClampSplitter(int x, int windowWidth) {
    if (x > windowWidth - 30) x = windowWidth - 30;
    if (x < 30) x = 30;
    return x;
}

int ClampSplitterDrag(int p, int windowWidth) {
    // The lower bound is tested first: width 1000 caps the bar at 500, and p 10 gives 30 whatever
    // the width.
    if (p < 30) return 30;
    if (p > windowWidth / 2) return windowWidth / 2;
    return p;
}

bool QueryCloseMain(bool modified, const std::function<bool()>& save) {
    if (!modified) return true;
    const QString text = GetLangText(9001, QStringLiteral("MSG"));
    switch (platform::MsgBox(text, platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation)) {
        case platform::MsgAnswer::Yes: return save();
        case platform::MsgAnswer::No: return true;
        default: return false;
    }
}

namespace {
double ReadNumber(QSettings& s, const char* key, double fallback) {
    bool ok = false;
    const double v = s.value(QLatin1String(key)).toString().trimmed().toDouble(&ok);
    return ok ? v : fallback;
}
}  // namespace

MainGeometry ReadMainGeometry(QSettings& s, double screenWidth, double screenHeight) {
    s.beginGroup(QStringLiteral("Settings"));
    MainGeometry g;
    g.left = ReadNumber(s, "MainLeft", 0);
    g.top = ReadNumber(s, "MainTop", 0);
    g.width = ReadNumber(s, "MainWidth", screenWidth);
    g.height = ReadNumber(s, "MainHeight", screenHeight);
    s.endGroup();
    return g;
}

void WriteMainGeometry(QSettings& s, const MainGeometry& g) {
    s.beginGroup(QStringLiteral("Settings"));
    // Single precision, shortest text.
    s.setValue(QStringLiteral("MainLeft"), QString::number(static_cast<float>(g.left)));
    s.setValue(QStringLiteral("MainTop"), QString::number(static_cast<float>(g.top)));
    s.setValue(QStringLiteral("MainWidth"), QString::number(static_cast<float>(g.width)));
    s.setValue(QStringLiteral("MainHeight"), QString::number(static_cast<float>(g.height)));
    s.endGroup();
    s.sync();
}

// Example: area 0,0 1000x800, frame 10 left and right; saved left 900 with width 300 overruns (900
// + 300 + 20 > 1000), so width stays 300 and left becomes 680.
MainGeometry FitMainGeometry(const MainGeometry& saved, const MainGeometry& available, const FrameExtents& frame,
                             double minWidth) {
    const double frameW = frame.left + frame.right, frameH = frame.top + frame.bottom;
    const double right = available.left + available.width, bottom = available.top + available.height;
    if (saved.left >= available.left && saved.top >= available.top && saved.left + saved.width + frameW <= right &&
        saved.top + saved.height + frameH <= bottom)
        return saved;
    MainGeometry g = saved;
    // minWidth wins over the area's width, so a window wider than the area gets its left edge at
    // the area's left.
    g.width = std::max(std::min(saved.width, available.width - frameW), minWidth);
    g.height = std::max(std::min(saved.height, available.height - frameH), 0.0);
    // The frame as far inside the area as it goes, its top-left corner first.
    g.left = std::max(std::min(saved.left, right - g.width - frameW), available.left);
    g.top = std::max(std::min(saved.top, bottom - g.height - frameH), available.top);
    return g;
}

QString MainSettingsApplication() { return QStringLiteral("TQ-58"); }

bool WriteViewFlagsFile(const int flags[4]) {
    QByteArray rec(8, 0);
    for (int i = 0; i < 4; ++i) {
        // Each flag is cut to 16 bits and stored low byte first: 1 gives 01 00, -1 gives FF FF.
        const auto v = static_cast<unsigned short>(flags[i]);
        rec[2 * i] = static_cast<char>(v & 0xFF);
        rec[2 * i + 1] = static_cast<char>(v >> 8);
    }
    return platform::WriteRecord(platform::AppPath(QStringLiteral("Setting.ini")), 1, rec);
}

// Minor and revision are joined with no dot: 1, 2, 3 gives text 2200 followed by " 1.23".
QString AboutVersionLine(int major, int minor, int revision) {
    return GetLangText(2200) + QLatin1Char(' ') + QString::number(major) + QLatin1Char('.') +
           QString::number(minor) + QString::number(revision);
}

QString AboutVersionLine() { return AboutVersionLine(TQ58_VERSION_MAJOR, TQ58_VERSION_MINOR, TQ58_VERSION_PATCH); }

void AboutCommitLogSwitch(bool checked) { CommLogOn = checked ? -1 : 0; }

void AboutShowSysInfo() {
    platform::MsgBox(QString::fromUtf8("此时系统信息不可用"), platform::MsgButtons::Ok, platform::MsgIcon::None);
}
