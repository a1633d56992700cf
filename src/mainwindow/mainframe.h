#pragma once
// Window-free rules of the main window: the navigation tree's nodes and
// clicks, the splitter limits, the close prompt, the stored window geometry,
// the view-flag file and the About box's texts. The window (forms/frmmain.*)
// only applies them to widgets.
#include <QString>
#include <functional>
#include <vector>

class QSettings;

// ---- Navigation tree -------------------------------------------------------
struct TreeNodeSpec {
    QString key;     // "NR", "NP", "ND", "NA", "N<k>"
    QString parent;  // "" for the root
    QString text;
    bool expanded = false;
};

// The nodes in the order they are added. textOf(id) gives a language text;
// extFlags are the 100 feature bytes.
std::vector<TreeNodeSpec> BuildTreePlan(const std::function<QString(long)>& textOf,
                                        const unsigned char* extFlags);

struct TreeAction {
    enum Kind { None, ShowGrid, ShowForm, RadioInfo, EncryptionKeys } kind = None;
    int grid = -1;   // ShowGrid, EncryptionKeys (19)
    QString form;    // ShowForm: the form's name
};
// What a click on the node with this key does.
TreeAction TreeClickAction(const QString& key);

// Count of rows visible from the top row; 0 when every row from the top row to
// the last (rows - 1) is visible.
int VisibleRowCount(int topRow, int rows, const std::function<bool(int)>& rowVisible);

// ---- Splitter and window size (twips) --------------------------------------
constexpr int kMinWindowWidth = 3000;
constexpr int kSplitterStart = 2760;
// The tree's width after a resize or a drop: at least 30, at most width - 30.
int ClampSplitter(int x, int windowWidth);
// Where the bar may be dragged: at least 30, at most half the window width.
int ClampSplitterDrag(int p, int windowWidth);

// ---- Close prompt ----------------------------------------------------------
// Asks text 9001 (section "MSG") when the data is modified: Cancel keeps the
// window, No closes, Yes closes only when save() succeeded.
bool QueryCloseMain(bool modified, const std::function<bool()>& save);

// ---- Window geometry -------------------------------------------------------
struct MainGeometry {
    double left = 0, top = 0, width = 0, height = 0;  // twips
};
// Reads "MainLeft" ... "MainHeight" of section "Settings"; a missing key or a
// value that is not a number takes its default (0, 0, screen width, height).
MainGeometry ReadMainGeometry(QSettings& s, double screenWidth, double screenHeight);
void WriteMainGeometry(QSettings& s, const MainGeometry& g);
// The window's frame around its client area (title bar, borders), twips.
struct FrameExtents {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// Where the window opens: the saved geometry (left and top of the frame,
// width and height of the client area) when the framed window lies within the
// available screen area; otherwise its client size cut to what the area holds
// (never below minWidth) and the frame moved inside the area.
MainGeometry FitMainGeometry(const MainGeometry& saved, const MainGeometry& available, const FrameExtents& frame,
                             double minWidth);
// The settings store of the window geometry: application "TQ-58".
QString MainSettingsApplication();

// ---- View flags ------------------------------------------------------------
// Writes the four flags as record 1 of "Setting.ini" (8 bytes, little-endian
// 16-bit each); bytes after the first 8 stay. False when it cannot be written.
bool WriteViewFlagsFile(const int flags[4]);

// ---- About box ------------------------------------------------------------
// Text 2200, a blank, major "." minor and revision written together.
QString AboutVersionLine(int major, int minor, int revision);
QString AboutVersionLine();  // of this build
// OK of the About box: the log switch follows the check box.
void AboutCommitLogSwitch(bool checked);
// The system-information button: no tool on this system, so the fallback
// message is shown.
void AboutShowSysInfo();
