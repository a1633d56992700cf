#pragma once
// The radio's information block (serial number, dates, dealer data) read by
// the radio-information job, and what its two windows show.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "data/dataset.h"
#include "radioimage/pack_records.h"

// RadioInfoData (data set) receives the block. Its code-page texts are stored
// followed by one NUL and padded with blanks, as fixed-length fields are.
// Radio address of the information block and its size.
constexpr std::uint32_t kRadioInfoAddress = imap::kRadioInfo;
constexpr int kRadioInfoBytes = int(imap::kRadioInfoBytes);

// Fills `info` from the information block (the bytes from 0x2FA0000 on; a
// shorter block reads as zeros). The band code is not touched.
void DecodeRadioInfoBlock(const QByteArray& block, RadioInfo& info);
// The job end of a successful radio-information job.
void GetRadioInfoFromCommData(const QByteArray& block);

// Texts of a field: up to the first 0x00 or 0xFF, one character per byte; and
// up to the first 0x00 in the system ANSI code page. Both trimmed on the right.
QString ByteFieldText(const QByteArray& block, int offset, int length);
QString CodePageFieldText(const QByteArray& block, int offset, int length);

// A stored field for display: cut at the first NUL, trailing blanks removed.
QString FieldForDisplay(const QString& stored);

// What the embedded-message window shows.
struct EmgView {
    QString caption;
    QStringList labels;  // in the order of EmgLabel
    QStringList modelItems;
    int modelIndex = 0;
    QStringList bandItems;
    int bandIndex = 0;
    QString bandText;
    QString text[15];  // Text1(i); 5, 7, 8, 12 and 13 are unused
};
enum EmgLabel {
    kEmgAreaCode, kEmgManufacture, kEmgModel, kEmgBand, kEmgVersion, kEmgSerial, kEmgProduced,
    kEmgRepairDate, kEmgRepair1, kEmgRepair2, kEmgDealer, kEmgStock, kEmgSell, kEmgSeller, kEmgLabelCount
};
// The band items of model list item m (0 UHF .. 3 MHF).
QStringList EmgBandItems(int modelItem);
EmgView BuildEmgView(const RadioInfo& info, const QString& firmware, int languageNo);

// What the general-information window shows: model name, band lines,
// firmware version and the radio's two identity texts.
struct NormalInfoSource {
    QString modelId = QStringLiteral("R204KV");
    int bandCode = 0;
    QString firmware;
    QString reply3;
    QString reply4;
};
// Supplies the current model, band and last-link texts; the program connects
// it to its state.
extern std::function<NormalInfoSource()> NormalInfoProvider;
QStringList BuildNormalTexts(const NormalInfoSource& src);
