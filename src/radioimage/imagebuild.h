#pragma once
#include <QString>
#include <cstdint>
// The two drivers of the radio image: building the whole write image from the
// tables, and copying a read image into the tables, each in its fixed order.
// image.h's SetCommDataAll and GetAllFromCommData run these unless a test
// installs something else.

// Builds the write image: clears the image and the write marks, compacts the
// contacts, runs every packer. ImageBuilt is 0 afterwards when a packer failed.
void BuildWriteImage();
// Copies a read image into every table and settings record.
void UnpackReadImage();

// Moves the used contacts to the lowest positions, in order, and renumbers
// every channel, group-list and one-touch reference to them.
void CompactContacts();
void FixContactRefs(int32_t newIndex, int32_t oldIndex);

// The radio's band becomes the data's band; a band code with no entry in
// the band table is never taken.
void SetRadioModelToData(int bandCode, const QString& bandText);
// After a successful read: untitled "new.rdt", the file image equal to the data.
void MarkDataReadFromRadio();

