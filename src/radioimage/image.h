#pragma once
// The radio's memory image: one zeroed array of 128 MiB indexed by radio
// address. It is mapped on first use and keeps its address for the whole run;
// until then (and after a clear) every
// address reads 0.
#include <cstdint>
#include <functional>

constexpr uint32_t kImageSize = 0x8000000u;

// The image as one array (allocates it on first use).
uint8_t* ImageBuffer();
// Zeroes the image; while the export marks blocks it clears the export map too.
void ClearImageBuffer();

// The parts of the radio a job transfers: [0] the radio's own contact list,
// [1] the configuration data (every table and settings record; the packers
// and unpackers run only while it is set).
extern int CommScope[2];

// -1 while the write image is built without failure; a packer that fails sets
// it to 0 and the write job ends without writing.
extern int ImageBuilt;

// Builds the whole write image from the tables (BuildWriteImage, see
// imagebuild.h); SetImageBuilder replaces that, for tests.
void SetCommDataAll();
// The installed builder must do all of it: set ImageBuilt, run the packers
// (the optional-settings packer writes the password block).
void SetImageBuilder(std::function<void()> builder);  // empty: the default above

// Copies a read image into the tables (UnpackReadImage, see imagebuild.h);
// SetImageUnpacker replaces that, for tests.
void GetAllFromCommData();
void SetImageUnpacker(std::function<void()> unpacker);
