#pragma once
// Shared set-up of the packer tests: fresh data, a cleared image and block
// map, the write marking of a write job, and scripted messages.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>

#include "common/featureflags.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "imagestate.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/imagebuild.h"
#include "radioimage/pack_records.h"
#include "testenv.h"

class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data = DataSet();
        InitAllData();
        for (CHInfo& c : Data.CHTable) c.Used = 0;  // no default channels
        testenv::ResetImageState();
        InitExtFlags.fill(0);
    }

    static QByteArray Bytes(uint32_t addr, int n) {
        return QByteArray(reinterpret_cast<const char*>(ImageBuffer() + addr), n);
    }
    static void Poke(uint32_t addr, const QByteArray& b) {
        for (int i = 0; i < b.size(); ++i) ImageBuffer()[addr + uint32_t(i)] = uint8_t(b[i]);
    }
    static QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
    static bool Marked(uint32_t addr) { return CommBlockMap()[addr / 16] == 1; }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
};
