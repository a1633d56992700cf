#pragma once
// Helpers for the dialogs' list views and combo boxes, and the dialog set-up
// routines (OK/Cancel captions, label placement).
//
// A list view is a QTreeWidget in report form: item positions are 1-based as
// the dialogs count them; column 0 is the item's own text and column n its
// sub-item n. An item's key is the Qt::UserRole data of column 0 and a
// sub-item's key that of its column; the item's tag is Qt::UserRole + 1 of
// column 0 ("In" marks an item chosen to move). The view's selected item is
// its current item.
//
// A combo box is a QComboBox whose item data is a 32-bit integer.
#include <QString>
#include <QStringList>

struct ComboState;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

inline constexpr int kListKeyRole = 0x0100;      // Qt::UserRole
inline constexpr int kListTagRole = 0x0100 + 1;  // Qt::UserRole + 1

// Text and item data of a combo box's selection; {"", -1} for none.
struct ComboItemInfo {
    QString Text;
    long Data = -1;
    bool operator==(const ComboItemInfo&) const = default;
};

// List views.
void SortListByColumn(QTreeWidget* lv, int col);
void MoveListRowUp(QTreeWidget* lv, int col, int row);
void MoveListRowDown(QTreeWidget* lv, int col, int row);
void MoveListItem(QTreeWidget* src, QTreeWidget* dst, int nSub);
int MarkSelectedIn(QTreeWidget* lv, int dstCount, int limit);
void MoveListItems(QTreeWidget* src, QTreeWidget* dst, bool multi, int limit);
QString ListItemTag(QTreeWidgetItem* item);

// Combo boxes.
// Shows a list's items (text and item data; refilled only when they changed)
// and its chosen item (none for -1 or outside the list) without running the
// box's handlers.
void ShowComboItems(QComboBox* box, const ComboState& c);
// The same for plain texts (item data their positions) and the chosen index.
void SetComboItems(QComboBox* box, const QStringList& texts, int sel);
// Shows a list's whole state (common/combostate.h): ShowComboItems, then
// enabled, and shown unless withVisibility is false (an in-cell editor whose
// showing its grid or dialog manages).
void ShowComboState(QComboBox* box, const ComboState& c, bool withVisibility = true);
void FillComboFromList(QTreeWidget* lv, QComboBox* combo, const ComboItemInfo& want, const ComboItemInfo& avoid);
void SelectComboItem(QComboBox* combo, const ComboItemInfo& want, const ComboItemInfo& avoid);
ComboItemInfo GetComboSel(QComboBox* combo);
void CopyComboItems(QComboBox* src, QComboBox* dst);
QString GetComboListText(QComboBox* combo, int i);
QString GetComboTextAt(int i, QComboBox* combo, int fallbackIndex);
QString GetListItemText(QComboBox* list, int i);
void SetComboByIndex(QComboBox* combo, int i);
QString FindComboText(QComboBox* combo, const QString& text, const QString& defaultText, const QString& except);
void SetComboText(QComboBox* combo, const QString& text, const QString& defaultText);
int FindComboIndex(QComboBox* combo, const QString& text, int defaultIndex);
// The selection's item data; defaultValue when the box is empty, nothing is
// selected, or the data does not fit a 16-bit integer.
int GetComboItemData(QComboBox* combo, int defaultValue);
void SelectComboByTextAndData(QComboBox* combo, const QString& text, long data);
void SelectComboByItemData(QComboBox* combo, long data);

// Dialog set-up. Positions are given in twips; 15 twips make one pixel.
inline constexpr double kTwipsPerPixel = 15.0;
void SetOkCancelText(QWidget* form);
// Places the label so that its right edge stands gap twips left of the box.
// The label is first sized to its text, as the language text sets its width.
void AlignLabelLeftOf(QLabel* label, QWidget* box, double gapTwips);
void AlignLabelLeftOfCombo(QLabel* label, QComboBox* combo, double gapTwips);
