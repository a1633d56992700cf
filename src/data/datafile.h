#pragma once
// The data file (".rdt"): one whole configuration as a flat little-endian
// stream without padding.
//
//   0      5      "V1020"
//   5      7      code-page tag: "English" or "GBK" and four spaces
//   12     13014  the settings block
//   13026  400    100 record counts (Longs), one per slot
//   13426  ...    A: used channels, radio IDs, zones, scan lists, address book
//          4 + n  B: the packed contact block (data/contactpack.h)
//          ...    C: used call records (3 tables), messages (4 tables),
//                    recordings with their audio, group-call lists
//          52944  D: encryption codes, repeater offsets, 2-tone decode table,
//                    prompt tones, APRS, encryption keys, roaming channels and
//                    roaming zones, always whole
//
// Texts outside the contact block are in the system's ANSI code page. Files
// whose settings block says "V100" are of the old layout (shorter general
// options and channels, no encryption keys or roaming lists) and are
// converted when read.
//
// Saving writes a temporary file beside the target and renames it over the
// target only when complete; where the folder allows no new file, an existing
// writable target is written in place. Loading reads only a regular file of
// at most MaxDataFileSize() bytes, into a fresh data set, and takes it over
// only when the whole file was read and checked and nothing follows its last
// table.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "data/dataset.h"

constexpr int kRecordSlots = 100;
using RecordCountArray = std::array<int32_t, kRecordSlots>;

// Slots of the record counts.
enum RecordSlot {
    SlotChannels = 0,
    SlotPersons = 1,
    SlotZones = 2,
    SlotScans = 3,
    SlotCB = 4,
    SlotContacts = 5,
    SlotCallRec6 = 7,
    SlotCallRec7 = 8,
    SlotCallRec = 9,
    SlotSMSBox1 = 10,
    SlotSMSBox2 = 11,
    SlotSMSBox3 = 12,
    SlotSMS = 13,
    SlotRecords = 15,
    SlotGCall = 16,
};

constexpr int kSettingsBlockSize = 13014;
constexpr int kSettingsBlockV100Size = 13010;
constexpr int kFilePrefixSize = 12;

// The version text read from the last file, and the tag the last save wrote.
extern QString FileVersionText;
extern QString FileCodePageTag;
// The slot counts of the last file written or read.
extern RecordCountArray RecordCounts;

// What the data file needs of the system, as start-up found it: the system
// locale id as hexadecimal text ("804", "404", "409"), the Windows major
// version and the language variant tag ("Soft_English" ...). The defaults are
// what this platform reports without a locale setting.
struct DataFileEnvironment {
    QString localeIdText = QStringLiteral("409");
    int winMajorVersion = 10;
    QString softLanguageTag;
};
// Start-up hands its findings over here before it loads any data file.
extern DataFileEnvironment DataFileEnv;

// Texts of the file commands.
inline const QString kSaveFileOk = QStringLiteral("Save File OK");
inline const QString kLoadFileOk = QStringLiteral("Load File OK");
inline const QString kUseEnglishSoftware = QStringLiteral("Please use English software!");
inline const QString kNotEnglishVersion =
    QStringLiteral("This file is not an English version, Win7 previous operating system does not support opening");
inline const QString kFileVersionError = QStringLiteral("File Version Error!");
inline const QString kContactBlockError = QStringLiteral("Open file RX_Contact Error!");

// Saves the working data into DataFilePath. On success the file image equals
// the working data, DataUntitled is 0, the caption is redrawn and "Save File
// OK" shown. On failure (text 99113) the old file, the file image,
// DataUntitled and the caption stay as they were.
bool SaveDataFile();

// Loads DataFilePath into the working data and redraws the main window. On
// any failure one message is shown and nothing of the working data, band,
// file image or path changes.
bool LoadDataFile();

// Reads a whole default data file into the working data and the file image,
// silently. On failure the working data stands and the file image is made
// equal to it.
bool LoadDataFileFrom(const QString& path);

// Takes only the settings block of a default data file into the working
// settings (stamped with the current band code), then makes the file image
// equal to the working data.
bool ReadDataFileHeader(const QString& path);

// 0 when the version text at the start of a file is accepted: "V1020", or any
// text when the file's settings block says "V100". 1 otherwise, after showing
// "File Version Error!".
int CheckFileVersion(const QString& text, const QString& settingsVersion);
bool IsFileVersionAccepted(const QString& text, const QString& settingsVersion);

// 1 when the model identifier, without its padding, is not "R204KV"; else 0.
// The version is not compared.
int CheckModelId(const QString& modelId, const QString& version);

// The largest file the readers take: every table full, the largest contact
// block, and kRecordingAudioRoom bytes for the audio of recordings (the one
// part whose size the layout does not bound). Anything larger is refused
// unread.
constexpr qint64 kRecordingAudioRoom = qint64(256) << 20;
qint64 MaxDataFileSize();

// The slot counts of a data set: its used records per slot.
RecordCountArray CountFileTables(const DataSet& image);

// Moves every record read into entries 0..count-1 of its table to the slot its
// entry number names (entry number 0: where it was read), makes every other
// entry a blank unused record and renumbers the table. False, with the data
// set partly changed, when a table's slots are not strictly ascending inside
// the table or an entry number is negative. blankFrom gives per slot the
// entry from which on the table holds blank unused records numbered from
// there already, as a data set read before does (they are left alone;
// NothingKnownBlank() when nothing is known); afterwards, where they start
// now.
bool RestoreRecordSlots(DataSet& image, const RecordCountArray& counts, RecordCountArray& blankFrom);
// The blankFrom of a data set nothing is known of: every table's capacity.
RecordCountArray NothingKnownBlank();

// Conversions of the old layout; what it does not carry gets fixed values.
void ConvertV100Header(const SettingsBlockV100& old, SettingsBlock& out);
// False when a channel's scan list is outside 0..255.
bool ConvertV100Channels(const Table<CHInfoV100, kChannelCount>& old, Table<CHInfo, kChannelCount>& out);

// The bytes of a data file for a data set. With progress, declares one step
// per non-empty slot, shows the progress window and ticks once per record.
// False when the contact block cannot be built ("SetContacts_Compression_Error"
// was shown).
bool BuildDataFileBytes(const DataSet& image, const QString& tag, bool progress, QByteArray& out);

// How a file's bytes failed to read.
enum class DataFileStatus {
    Ok,
    Refused,       // "GBK" file on an old non-Chinese system
    BadVersion,    // the version text is refused
    WrongModel,
    BadContent,    // short, a count out of range, bad band code, bad entry numbers ...
};

struct DataFileReadOptions {
    bool convertOld = true;   // read "V100" files in their own layout
    bool checkModel = true;
    bool progress = false;    // declare steps, show the window, tick
    // The blank entries out holds already (see RestoreRecordSlots), updated
    // by a successful read; none known when null.
    RecordCountArray* blankFrom = nullptr;
};

struct DataFileReadResult {
    DataFileStatus status = DataFileStatus::Ok;
    bool oldFormat = false;
    bool contactsCut = false;  // the contact block ended before its count
};

// Reads a whole data file into out. On success out holds exactly what the
// file gives, whatever it held before (a data set can be read over an old
// one); on failure out is partly overwritten. Shows no message.
DataFileReadResult ParseDataFile(const QByteArray& bytes, DataSet& out, const DataFileReadOptions& options);

// The path of the default data file of a model and band code.
QString InitDataFilePath(const QString& model, int bandCode);
