/*
 * Builds, loads, saves and applies the channel template that new channels copy.
 * LoadChannelTemplate reads one record from "Default.ini" in the program folder, falls back to
 * BuildChannelTemplate on any failure, and otherwise fits the stored frequencies to the current
 * band with CentreTemplateFreq; both read band slot 0, so the band must be parsed first. The store
 * and new-channel helpers copy the template and override entry number, frequencies, name and used
 * flag.
 */
#include "data/chtemplate.h"

#include <QFile>
#include <cmath>
#include <QFileInfo>

#include "common/langtext.h"
#include "data/band.h"
#include "data/dataset.h"
#include "common/formatters.h"
#include "data/gridstate.h"
#include "data/freqrules.h"
#include "data/names.h"
#include "data/serialize.h"
#include "platform/progfolder.h"
#include "platform/recordfile.h"

CHInfo ChannelTemplate;

namespace {

QString TemplatePath() { return platform::AppPath(QStringLiteral("Default.ini")); }

// Example: slot 0 of 400 to 480 MHz gives 440.
double MiddleOfSlot0() { return (BandRxLow[0] + BandRxHigh[0]) / 2; }

// A frequency as plain number text for the frequency rule; "" when it is not
// a number at all, so that the rule falls back.
QString NumberText(double v) { return std::isfinite(v) ? QString::number(v, 'g', 15) : QString(); }

}  // namespace

void SetChannelDefaults(CHInfo& ch) {
    ch.ChType = 1;
    ch.TxPower = 2;
    ch.Bandwidth = 0;
    ch.Reverse = 0;
    ch.TxProhibit = 0;
    ch.CallConfirm = 0;
    ch.Talkaround = 0;
    ch.RxToneType = 0;
    ch.RxCtcss = 0;
    ch.RxDcs = 17;
    ch.TxToneType = 0;
    ch.TxCtcss = 0;
    ch.TxDcs = 17;
    ch.UserCtcss = 2511;  // 251.1 Hz
    ch.Contact = 0;
    ch.RadioId = 0;
    ch.PttId = 0;
    ch.BusyLock = 0;
    ch.SquelchMode = 0;
    ch.RxGroupList = 0;
    ch.OptSignal = 0;
    ch.TwoToneCode = 0;
    ch.FiveToneCode = 0;
    ch.DtmfCode = 0;
    ch.ColourCode = 1;
    ch.TimeSlot = 0;
    ch.Tdma = 0;
    ch.TdmaAdaptive = 0;
    ch.Repeater = 0;
    ch.EncryptKey = 0;
    ch.LoneWorker = 0;
    ch.EncryptType = 0;
    ch.GpsReport = 0;
    ch.AprsReportMode = 0;
    ch.AnalogAprsMode = 0;
    ch.DigitalAprsMode = 0;
    ch.AprsReportChannel = 0;
    ch.ScanLists.fill(255);  // member of no scan list
}

void BuildChannelTemplate() {
    ChannelTemplate.RxFreq = MiddleOfSlot0();
    ChannelTemplate.OffsetDir = 0;
    ChannelTemplate.Offset = 0;
    ChannelTemplate.Name = QStringLiteral("Channel 1");
    SetChannelDefaults(ChannelTemplate);
    ChannelTemplate.Used = 1;
}

void CentreTemplateFreq() {
    CHInfo& t = ChannelTemplate;
    // NumberText gives 15 significant digits, or "" for NaN or infinity so the rule falls back to
    // the slot middle. The transmit text uses the stored direction and offset but the fitted
    // receive frequency, and is then fitted again against rx.
    const double rx = FormatFreqText(NumberText(t.RxFreq), MiddleOfSlot0(), false).toDouble();
    const QString txText = GetTxFreqStr(rx, t.OffsetDir, t.Offset);
    const double tx = FormatFreqText(txText, rx, false).toDouble();
    t.RxFreq = rx;
    // Example: rx 435 and tx 440 give direction 1, offset 5; tx 430 gives direction 2, offset 5;
    // equal values give simplex with offset 0.
    if (tx > rx) {
        t.OffsetDir = 1;
        t.Offset = tx - rx;
    } else if (tx < rx) {
        t.OffsetDir = 2;
        t.Offset = rx - tx;
    } else {
        t.OffsetDir = 0;
        t.Offset = 0;
    }
}

void LoadChannelTemplate() {
    const QString path = TemplatePath();
    if (!QFileInfo::exists(path)) {
        BuildChannelTemplate();
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        BuildChannelTemplate();
        return;
    }
    // Only one record's bytes are read; anything after them in a longer file is ignored.
    const QByteArray bytes = f.read(kChannelTemplateSize);
    f.close();
    CHInfo rec;
    // A file shorter than one record counts as unreadable.
    if (bytes.size() < kChannelTemplateSize || !DeserializeRecord(bytes, rec)) {
        BuildChannelTemplate();
        return;
    }
    ChannelTemplate = rec;
    CentreTemplateFreq();
}

bool SaveChannelTemplate() {
    return platform::WriteRecord(TemplatePath(), 1, SerializeRecord(ChannelTemplate));
}

void StoreChannelFromTemplate(long n, double rxMHz, int direction, double offsetMHz) {
    // n is 1-based: channel n lands at CHTable index n - 1, and n outside 1..kChannelCount stores
    // nothing.
    if (n < 1 || n > kChannelCount) return;
    CHInfo ch = ChannelTemplate;
    ch.EntryNo = static_cast<int16_t>(n);
    ch.RxFreq = rxMHz;
    ch.OffsetDir = static_cast<int16_t>(direction);
    ch.Offset = offsetMHz;
    ch.Name = QStringLiteral("CH ") + GetRowLabel(0, n);
    ch.Used = 1;
    Data.CHTable[static_cast<int>(n - 1)] = ch;
}

CHInfo NewChannelFromTemplate(long n) {
    CHInfo ch = ChannelTemplate;
    ch.EntryNo = static_cast<int16_t>(n);
    ch.Used = 0;
    ch.RxFreq = MiddleOfSlot0();
    QString name = QStringLiteral("CH 1");
    // The uniqueness check starts from "CH 1" and skips index n - 1, the new channel's own slot.
    MakeUniqueName(0, name, n - 1, 16);
    // The name ends in a NUL, the same form BufToStr returns for names read from an image.
    ch.Name = name + QChar(0);
    return ch;
}

bool IsInVersionText(const QString& text) {
    const QString v = GetLangText(11515);
    // Checked first so that an empty language text gives false even for an empty search text.
    if (v.isEmpty()) return false;
    return v.contains(text, Qt::CaseSensitive);
}

QString GetTxFreqVar(const CHInfo& ch) { return GetTxFreqVar(ch.RxFreq, ch.OffsetDir, ch.Offset); }
