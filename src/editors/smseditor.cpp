#include "smseditor.h"

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"

namespace {
int ValidGrid(int grid) { return (grid >= 9 && grid <= 12) ? grid : SmsEditor::kPresetGrid; }
}  // namespace

Table<SMSInfo, kSMSCount>& SmsTableOfGrid(int grid) {
    switch (grid) {
    case 9: return Data.SMSBox1Table;
    case 10: return Data.SMSBox2Table;
    case 11: return Data.SMSBox3Table;
    default: return Data.SMSTable;
    }
}

SmsEditor::SmsEditor(int grid) : RecordEditor(ValidGrid(grid), kSMSCount, 20891 + ValidGrid(grid)) {}

void SmsEditor::ShowRecord() {
    // Items by position, so that a reload replaces them.
    switch (Grid()) {
    case 9: StatusItems = {GetLangText(20950), GetLangText(20951)}; break;
    case 10: StatusItems = {GetLangText(20952), GetLangText(20953)}; break;
    default: StatusItems = {QStringLiteral("0"), QStringLiteral("1")}; break;
    }
    StatusVisible = Grid() == 9 || Grid() == 10;
    SendTypeItems = {GetLangText(20954), GetLangText(20955), GetLangText(20956)};
    StatusSel = 0;
    SendTypeSel = 0;

    Work = SmsTableOfGrid(Grid())[static_cast<int>(Index())];
    if (Work.Used < 1) {
        NumberText.clear();
        ContentText.clear();
        return;
    }
    NumberText = QString::number(Work.Number);
    ContentText = RTrimNul(Work.Text);
    StatusSel = (Work.Code1 >= 0 && Work.Code1 < StatusItems.size()) ? Work.Code1 : 0;
    SendTypeSel = (Work.Code2 >= 0 && Work.Code2 < SendTypeItems.size()) ? Work.Code2 : 0;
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
