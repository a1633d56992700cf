#pragma once
// The file image (FileImage, data/dataset.h) against the working data (Data):
// copying one into the other, the test for unsaved changes, and new data.
#include <QString>
#include <QStringView>

#include "common/fixedtext.h"

// The text of a fixed-length field: trailing spaces removed, then cut before
// the first NUL.
QStringView FieldTextView(QStringView text);
template <int N>
QStringView FieldTextView(const FixedText<N>& field) {
    return FieldTextView(field.view());
}

// Stamps the working settings with the model identifier "R204KV", the data
// version "V110" and the current BandCode, then copies the working data to
// the file image.
void StampSettingsHeader();
void DataToFileImage();

// Makes the working data equal to the file image and derives the working
// values from it: RadioModel, BandCode, BandText with its band slots,
// OptionEdit. The working data shares the file image's tables (see Table),
// so references into its old records do not survive this: a load replaces
// every record.
void FileImageToData();

// True when the working data differs from the file image in anything the data
// file stores, reserved fields aside. In the list tables, the roaming lists
// and the 2-tone decode table an entry counts by its used flag, and by its
// other fields only while it is used; member slots past a member count never
// count; texts compare without their padding except the few kept exactly
// (encryption key, roaming names, power-on password, APRS symbol table and
// symbol).
bool IsDataModified();

// Set when a load kept less than the file claimed (a cut contact block): the
// data then counts as modified until the next save or load. Cleared whenever
// the file image is made equal to the working data.
extern bool FileImageIncomplete;
// The two halves of the test: the list tables, and the settings records.
bool IsTablesUnchanged();
bool IsSettingsUnchanged();

// New data: the default data set of the current model and band, then a full
// redraw of the main window.
void NewData();
