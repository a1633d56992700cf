/*
 * Decodes the radio-information block into RadioInfo fields and builds the texts of the
 * embedded-message and general-information windows. Field extraction pads a short block with zero
 * bytes, cuts each text at its terminator and trims trailing blanks. DecodeRadioInfoBlock fills a
 * given RadioInfo, and GetRadioInfoFromCommData points it at the data set's RadioInfoData.
 * BuildEmgView and BuildNormalTexts then turn those fields, the model and band code, and a
 * firmware text into display texts.
 */
#include "radiolink/radioinfo.h"

#include "data/band.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"

// The default source reads the link globals at each call, so the window shows the latest link
// results.
std::function<NormalInfoSource()> NormalInfoProvider = [] {
    NormalInfoSource s;
    s.modelId = RadioModel;
    s.bandCode = BandCode;
    s.firmware = RadioFwVersion;
    s.reply3 = RadioReply3Text;
    s.reply4 = RadioReply4Text;
    return s;
};

namespace {
// The text before its first NUL, without trailing spaces: block texts end at
// their terminator, whatever padding follows it.
QString TextBeforeNul(QString s) {
    const int nul = s.indexOf(QChar(0));
    if (nul >= 0) s.truncate(nul);
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}

// Always returns exactly `length` bytes: a block ending before offset + length is filled with
// NULs, so callers can walk every byte.
QByteArray FieldBytes(const QByteArray& block, int offset, int length) {
    QByteArray b = block.mid(offset, length);
    if (b.size() < length) b.append(QByteArray(length - b.size(), '\0'));
    return b;
}
}  // namespace

QString ByteFieldText(const QByteArray& block, int offset, int length) {
    const QByteArray b = FieldBytes(block, offset, length);
    QString s;
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        // 0xFF ends the text as well as 0x00, so a field filled with 0xFF decodes as empty.
        if (u == 0x00 || u == 0xFF) break;
        // Each byte becomes the character with the same value (Latin-1).
        s += QChar(u);
    }
    return TextBeforeNul(s);
}

QString CodePageFieldText(const QByteArray& block, int offset, int length) {
    QByteArray b = FieldBytes(block, offset, length);
    // Cutting at the first NUL before decoding keeps the padding after the terminator out of the
    // code-page conversion.
    const int nul = b.indexOf('\0');
    if (nul >= 0) b.truncate(nul);
    return TextBeforeNul(platform::DecodeCp(b, platform::SystemAnsiCodePage()));
}

void DecodeRadioInfoBlock(const QByteArray& block, RadioInfo& info) {
    // Code-page fields keep one NUL after their text, which is their stored form; TextBeforeNul
    // and FieldForDisplay remove it again.
    auto stored = [&block](int offset, int length) { return CodePageFieldText(block, offset, length) + QChar(0); };
    info.Model = ByteFieldText(block, 0x10, 7);
    info.SalesArea = ByteFieldText(block, 0x2C, 4);
    info.SerialNo = stored(0x30, 16);
    info.FactoryDate = stored(0x40, 16);
    info.BatchNo = stored(0x50, 8);
    info.RepairDate = stored(0x60, 16);
    info.StockInDate = stored(0x80, 16);
    info.SaleDate = stored(0x90, 16);
    info.Handler = stored(0xA0, 16);
    info.RepairReason = stored(0xB0, 80);
}

void GetRadioInfoFromCommData(const QByteArray& block) { DecodeRadioInfoBlock(block, RadioInfoData); }

QString FieldForDisplay(const QString& stored) { return TextBeforeNul(stored); }

QStringList EmgBandItems(int modelItem) {
    static const int kCounts[] = {12, 5, 1, 5};
    QStringList items;
    if (modelItem < 0 || modelItem > 3) return items;
    for (int i = 1; i <= kCounts[modelItem]; ++i) items << QStringLiteral("Band %1").arg(i);
    return items;
}

EmgView BuildEmgView(const RadioInfo& info, const QString& firmware, int languageNo) {
    EmgView v;
    // Language numbers 1 and 3 select the English texts; every other number selects the Chinese
    // ones.
    const bool english = languageNo == 1 || languageNo == 3;
    auto pick = [english](const char* en, const char* zh) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(zh);
    };
    v.caption = pick("Embedded Message", "嵌入信息");
    v.labels = QStringList{pick("Area Code", "销售区号"),        pick("Manufacture Code", "生产批号"),
                           pick("Radio Type", "机型"),           pick("Frequency", "频段"),
                           pick("Version", "版本号"),            pick("Serial Number", "序列号"),
                           pick("Producted Date", "出厂日期"),    pick("Maintained Date", "维修日期"),
                           pick("Maintained", "维修原因"),        pick("Description", ""),
                           pick("Dealer Information", "经销商信息"), pick("Stock Date", "入库时间"),
                           pick("Sell Date", "销售时间"),          pick("Seller", "经手人")};
    // The four model items are the default model's names for band codes 0, 32, 64 and 96.
    for (int b : {0, 32, 64, 96}) v.modelItems << GetModelName(kDefaultRadioModel, b);
    // A model name that matches no item (a foreign or empty identifier) shows item 0.
    const int found = v.modelItems.indexOf(GetModelName(info.Model, info.BandCode));
    v.modelIndex = found < 0 ? 0 : found;
    v.bandItems = EmgBandItems(v.modelIndex);
    // The low five bits give the band within the model; e.g. band code 37 gives band 5, which is
    // not below the single band item of model item 2 and so falls back to item 0.
    const int band = info.BandCode & 31;
    v.bandIndex = band < v.bandItems.size() ? band : 0;
    v.bandText = GetBandTextLines(info.BandCode);
    // The text slots get the display forms, without the NUL kept in the stored fields.
    v.text[0] = TextBeforeNul(info.SalesArea);
    v.text[1] = TextBeforeNul(info.SerialNo);
    v.text[2] = TextBeforeNul(info.FactoryDate);
    v.text[3] = TextBeforeNul(info.RepairDate);
    v.text[4] = TextBeforeNul(info.RepairReason);
    v.text[6] = TextBeforeNul(info.BatchNo);
    v.text[9] = TextBeforeNul(info.StockInDate);
    v.text[10] = TextBeforeNul(info.SaleDate);
    v.text[11] = TextBeforeNul(info.Handler);
    v.text[14] = firmware;
    return v;
}

QStringList BuildNormalTexts(const NormalInfoSource& src) {
    return QStringList{GetModelName(src.modelId, src.bandCode), GetBandTextLines(src.bandCode), src.firmware,
                       src.reply3, src.reply4};
}
