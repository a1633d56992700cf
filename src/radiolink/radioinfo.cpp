#include "radiolink/radioinfo.h"

#include "platform/codepage.h"
#include "platform/locale.h"
#include "radiolink/commstate.h"

RadioInfo RadioInfoData;

std::function<NormalInfoSource()> NormalInfoProvider = [] {
    NormalInfoSource s;
    s.firmware = RadioFwVersion;
    return s;
};

namespace {
constexpr char kProgramModel[] = "R204KV";

QString RTrimNul(QString s) {
    const int nul = s.indexOf(QChar(0));
    if (nul >= 0) s.truncate(nul);
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}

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
        if (u == 0x00 || u == 0xFF) break;
        s += QChar(u);
    }
    return RTrimNul(s);
}

QString CodePageFieldText(const QByteArray& block, int offset, int length) {
    QByteArray b = FieldBytes(block, offset, length);
    const int nul = b.indexOf('\0');
    if (nul >= 0) b.truncate(nul);
    return RTrimNul(platform::DecodeCp(b, platform::SystemAnsiCodePage()));
}

void DecodeRadioInfoBlock(const QByteArray& block, RadioInfo& info) {
    info.ModelId = ByteFieldText(block, 0x10, 7);
    info.AreaCode = ByteFieldText(block, 0x2C, 4);
    info.SerialNumber = CodePageFieldText(block, 0x30, 16);
    info.ProductionDate = CodePageFieldText(block, 0x40, 16);
    info.ManufactureCode = CodePageFieldText(block, 0x50, 8);
    info.RepairDate = CodePageFieldText(block, 0x60, 16);
    info.StockDate = CodePageFieldText(block, 0x80, 16);
    info.SellDate = CodePageFieldText(block, 0x90, 16);
    info.Seller = CodePageFieldText(block, 0xA0, 16);
    info.RepairText = CodePageFieldText(block, 0xB0, 80);
}

void GetRadioInfoFromCommData(const QByteArray& block) { DecodeRadioInfoBlock(block, RadioInfoData); }

QString InfoModelName(const QString& modelId, int bandCode) {
    const QString m = RTrimNul(modelId);
    if (m != QLatin1String(kProgramModel)) return m;
    static const char* const kFamilies[] = {"UHF", "VHF", "LHF", "MHF"};
    const int family = bandCode >= 0 ? bandCode / 32 : -1;
    if (family < 0 || family > 3) return QString();
    return QStringLiteral("TQ-58") + QLatin1String(kFamilies[family]);
}

QString InfoBandTextLines(int code) {
    switch (code) {
        case 0: return QStringLiteral("UHF{400 - 480 MHz}");
        case 1: return QStringLiteral("UHF{430 - 440 MHz}");
        case 2: return QStringLiteral("UHF{440 - 480 MHz}");
        case 3: return QStringLiteral("UHF{446 - 447 MHz}");
        case 4: return QStringLiteral("UHF{400 - 520 MHz}");
        case 5: return QStringLiteral("UHF{450 - 520 MHz}");
        case 6: return QStringLiteral("UHF{400 - 470 MHz}");
        case 7: return QStringLiteral("UHF{420 - 450 MHz}");
        case 8: return QStringLiteral("UHF{403 - 470 MHz}");
        case 9: return QStringLiteral("UHF{466 - 467 MHz}");
        case 10: return QStringLiteral("UHF{400 - 440 MHz}");
        case 11: return QStringLiteral("UHF{450 - 470 MHz}");
        case 32: return QStringLiteral("VHF{136 - 174 MHz}");
        case 33: return QStringLiteral("VHF{144 - 146 MHz}");
        case 34: return QStringLiteral("VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
        case 35: return QStringLiteral("VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
        case 36: return QStringLiteral("VHF{144 - 148 MHz}");
        case 64: return QStringLiteral("LHF{66 - 88 MHz}");
        case 96: return QStringLiteral("MHF{220 - 280 MHz}");
        case 97: return QStringLiteral("MHF{220 - 260 MHz}");
        case 98: return QStringLiteral("MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}");
        case 99: return QStringLiteral("MHF{245 - 246.9875 MHz}");
        case 100: return QStringLiteral("MHF{244 - 247 MHz}");
        default: return QString();
    }
}

QStringList EmgBandItems(int modelItem) {
    static const int kCounts[] = {12, 5, 1, 5};
    QStringList items;
    if (modelItem < 0 || modelItem > 3) return items;
    for (int i = 1; i <= kCounts[modelItem]; ++i) items << QStringLiteral("Band %1").arg(i);
    return items;
}

EmgView BuildEmgView(const RadioInfo& info, const QString& firmware, int languageNo) {
    EmgView v;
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
    for (int b : {0, 32, 64, 96}) v.modelItems << InfoModelName(QString::fromLatin1(kProgramModel), b);
    // A model name that matches no item (a foreign or empty identifier) shows item 0.
    const int found = v.modelItems.indexOf(InfoModelName(info.ModelId, info.BandCode));
    v.modelIndex = found < 0 ? 0 : found;
    v.bandItems = EmgBandItems(v.modelIndex);
    const int band = info.BandCode & 31;
    v.bandIndex = band < v.bandItems.size() ? band : 0;
    v.bandText = InfoBandTextLines(info.BandCode);
    v.text[0] = info.AreaCode;
    v.text[1] = info.SerialNumber;
    v.text[2] = info.ProductionDate;
    v.text[3] = info.RepairDate;
    v.text[4] = info.RepairText;
    v.text[6] = info.ManufactureCode;
    v.text[9] = info.StockDate;
    v.text[10] = info.SellDate;
    v.text[11] = info.Seller;
    v.text[14] = firmware;
    return v;
}

QStringList BuildNormalTexts(const NormalInfoSource& src) {
    return QStringList{InfoModelName(src.modelId, src.bandCode), InfoBandTextLines(src.bandCode), src.firmware,
                       src.reply3, src.reply4};
}
