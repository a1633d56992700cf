#include "radiolink/image.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "radiolink/blockmap.h"
#include "radiolink/commstate.h"
#include "radiolink/imagebuild.h"
#include "radiolink/password.h"

int ImageBuilt = 0;

namespace {

struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};
std::unique_ptr<uint8_t, FreeDeleter> g_image;
std::function<void()> g_builder;
std::function<void()> g_unpacker;

}  // namespace

uint8_t* ImageBuffer() {
    if (!g_image) {
        // calloc leaves untouched pages unmapped, so an unused image costs nothing
        g_image.reset(static_cast<uint8_t*>(std::calloc(kImageSize, 1)));
        if (!g_image) throw std::bad_alloc();
    }
    return g_image.get();
}

std::span<uint8_t> ImageSpan() { return {ImageBuffer(), kImageSize}; }

void ClearImageBuffer() {
    // Dropping the array is the quickest way to zero it: the next use maps
    // fresh zero pages.
    g_image.reset();
    if (BlockMarkChanged != 0) ClearEpmBlockMap();
}

void SetImageBuilder(std::function<void()> builder) { g_builder = std::move(builder); }
bool HasImageBuilder() { return static_cast<bool>(g_builder); }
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
