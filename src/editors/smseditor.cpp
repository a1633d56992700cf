#include "smseditor.h"

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/listregistry.h"

namespace {

using MessageTable = Table<SMSInfo, kSMSCount>;

// A grid that shows a message list; the preset messages for any other.
int ValidGrid(int grid) { return ListTableIn<MessageTable>(Data, grid) ? grid : SmsEditor::kPresetGrid; }

// The first of the two status texts of a message box; 0: the status shows
// as "0" and "1" and stays hidden.
long StatusTextOf(int grid) {
    static const struct {
        ListKind list;
        long firstText;
    } kStatusTexts[] = {{ListKind::MessageBox1, 20950}, {ListKind::MessageBox2, 20952}};
    for (const auto& s : kStatusTexts)
        if (GridNumber(s.list) == grid) return s.firstText;
    return 0;
}

}  // namespace

MessageTable& SmsTableOfGrid(int grid) { return *ListTableIn<MessageTable>(Data, ValidGrid(grid)); }

SmsEditor::SmsEditor(int grid) : RecordEditor(ValidGrid(grid), kSMSCount, 20891 + ValidGrid(grid)) {}

void SmsEditor::ShowRecord() {
    // Items by position, so that a reload replaces them.
    const long status = StatusTextOf(Grid());
    StatusList.items = status != 0 ? TextItems({status, status + 1}) : NumberItems(0, 1);
    StatusVisible = status != 0;
    SendTypeList.items = TextItems({20954, 20955, 20956});
    StatusList.index = 0;
    SendTypeList.index = 0;

    Work = SmsTableOfGrid(Grid())[static_cast<int>(Index())];
    if (Work.Used < 1) {
        NumberText.clear();
        ContentText.clear();
        return;
    }
    NumberText = QString::number(Work.Number);
    ContentText = RTrimNul(Work.Text);
    StatusList.ChoosePosition(Work.Code1);
    SendTypeList.ChoosePosition(Work.Code2);
}

bool SmsEditor::SaveRecord() {
    if (ReadOnly()) return true;  // the message boxes are only shown
    const QString content = ApplyByteLimit(RTrimNul(ContentText), kContentMaxBytes);
    QString bare = content;
    bare.remove(QStringLiteral("\r\n"));
    bare.remove(QLatin1Char('\r'));
    bare.remove(QLatin1Char('\n'));
    if (!bare.trimmed().isEmpty()) {
        Work.Number = 0;
        Work.Text = content + QChar(0);
        Work.Code1 = 0;
        Work.Code2 = 0;
        Work.Used = 1;
    } else {
        Work.Used = 0;
    }
    Data.SMSTable[static_cast<int>(Index())] = Work;
    return true;
}
