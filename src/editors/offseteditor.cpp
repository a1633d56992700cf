/*
 * Converts between the offset text and its AutoRepFreqTable entry. OffsetOf holds every range
 * rule, so SaveRecord only shows its message and writes its value.
 */
#include "offseteditor.h"

#include <cmath>

#include "common/textnum.h"
#include "data/dataset.h"
#include "common/formatters.h"

namespace {
constexpr long kMsgOffsetTooSmall = 99023;
constexpr long kMsgOffsetTooLarge = 99024;
constexpr double kMaxOffset = 90;
}  // namespace

RepeaterOffsetEditor::RepeaterOffsetEditor() : RecordEditor(kGrid, kAutoRepFreqCount, 21800) {}

RepeaterOffsetEditor::Stored RepeaterOffsetEditor::OffsetOf(const QString& text) {
    const QString s = RTrimNul(text);
    if (!IsNumeric(s)) return {};
    const double v = ToDouble(s);
    Stored out;
    double x = std::fabs(v);
    // Examples: "-0.0005" stores 0 with text 99023; "-95" stores -90 with text 99024; "0.000001"
    // stores 0 with no message.
    if (x < 0.00001) {
        x = 0;
    } else if (x < 0.001) {
        x = 0;
        out.message = kMsgOffsetTooSmall;
    } else if (x > kMaxOffset) {
        x = kMaxOffset;
        out.message = kMsgOffsetTooLarge;
    }
    // The sign comes back only for a non-zero x, so a negative text that rounds to 0 never stores
    // -0.
    out.mhz = (x > 0 && v < 0) ? -x : x;
    return out;
}

void RepeaterOffsetEditor::ShowRecord() { OffsetText = FormatFreq(Data.AutoRepFreqTable[static_cast<int>(Index())]); }

bool RepeaterOffsetEditor::SaveRecord() {
    const Stored s = OffsetOf(OffsetText);
    // The message is shown, but the store still goes ahead and still returns true.
    if (s.message != 0) ShowEditorMessage(s.message);
    Data.AutoRepFreqTable[static_cast<int>(Index())] = s.mhz;
    return true;
}
