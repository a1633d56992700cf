#pragma once
// The radio's memory image: one zeroed array of 128 MiB indexed by radio
// address. It is allocated on first use; until then (and after a clear) every
// address reads 0.
#include <cstdint>
#include <functional>
#include <span>

constexpr uint32_t kImageSize = 0x8000000u;

// The image as one array (allocates it on first use).
uint8_t* ImageBuffer();
std::span<uint8_t> ImageSpan();
// Zeroes the image; while the export marks blocks it clears the export map too.
void ClearImageBuffer();

// -1 while the write image is built without failure; a packer that fails sets
// it to 0 and the write job ends without writing.
extern int ImageBuilt;

// Builds the whole write image from the tables (BuildWriteImage, see
// imagebuild.h); SetImageBuilder replaces that, for tests.
void SetCommDataAll();
// The installed builder must do all of it: set ImageBuilt, run the packers
// (the optional-settings packer writes the password block).
void SetImageBuilder(std::function<void()> builder);  // empty: the default above
// False until the packers are installed; the Write command stays disabled.
bool HasImageBuilder();

// Copies a read image into the tables (UnpackReadImage, see imagebuild.h);
// SetImageUnpacker replaces that, for tests.
void GetAllFromCommData();
void SetImageUnpacker(std::function<void()> unpacker);
