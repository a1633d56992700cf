#pragma once
// The radio image's state as a job finds it at start-up: a zeroed image and
// block map, the write marking of a write job, every export area chosen, the
// configuration (not the radio's contact list) in the transfer scope; and the
// blocks of a map that hold a given mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "radioimage/blockmap.h"
#include "radioimage/image.h"

namespace testenv {

inline void ResetImageState() {
    ClearImageBuffer();
    ClearCommBlockMap();
    ClearEpmBlockMap();
    BlockMarkAll = -1;
    BlockMarkChanged = 0;
    CommScope[0] = 0;
    CommScope[1] = 1;
    InitEpmAreaFlags();
    ImageBuilt = -1;
}

// The blocks of `map` (CommBlockMap or EpmBlockMap) marked `value`.
inline std::vector<int32_t> BlocksMarked(const uint8_t* map, int value) {
    std::vector<int32_t> blocks;
    for (int32_t b = 0; b < kMapBlocks; ++b)
        if (map[b] == value) blocks.push_back(b);
    return blocks;
}

// A test that starts and ends with that state; Put writes bytes into the
// image from addr on.
struct ImageStateTest : ::testing::Test {
    void SetUp() override { ResetImageState(); }
    void TearDown() override { ResetImageState(); }
    static void Put(uint32_t addr, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ImageBuffer()[addr++] = b;
    }
};

}  // namespace testenv
