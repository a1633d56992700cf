/*
 * Owns the image buffer and two optional hooks; SetCommDataAll and GetAllFromCommData run the
 * installed hook when there is one and otherwise the default build or unpack.
 */
#include "radioimage/image.h"

#include "radioimage/blockmap.h"
#include "radioimage/imagebuild.h"
#include "radioimage/zeroarea.h"

// By default a job covers the configuration but not the radio's own contact list.
int CommScope[2] = {0, 1};
int ImageBuilt = 0;

namespace {

ZeroArea g_image(kImageSize);
std::function<void()> g_builder;
std::function<void()> g_unpacker;

}  // namespace

uint8_t* ImageBuffer() { return g_image.Data(); }

void ClearImageBuffer() {
    g_image.Clear();
    if (BlockMarkChanged != 0) ClearEpmBlockMap();
}

void SetImageBuilder(std::function<void()> builder) { g_builder = std::move(builder); }
void SetImageUnpacker(std::function<void()> unpacker) { g_unpacker = std::move(unpacker); }

void SetCommDataAll() {
    if (g_builder) {
        g_builder();
        return;
    }
    BuildWriteImage();
}

void GetAllFromCommData() {
    if (g_unpacker) {
        g_unpacker();
        return;
    }
    UnpackReadImage();
}
