// The save file's writer: a save point written on its thread never lands
// over a newer save, whichever of the two the disk gets first.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/DataFolder.h"
#include "platform/SaveFileWriter.h"
#include "support/TempDir.h"

namespace {

struct SaveFileWriterTest : ::testing::Test {
    TestSupport::TempDir dir;
    SaveFileWriterTest() { Engine::DataFolder::SetRoot(dir.Path()); }
    ~SaveFileWriterTest() override { Engine::DataFolder::SetRoot({}); }
};

TEST_F(SaveFileWriterTest, TheNewestTextIsWhatStaysOnDisk) {
    Platform::SaveFileWriter writer;
    for (int round = 0; round < 200; ++round) {
        const std::string n = std::to_string(round);
        writer.WriteLater("save.json", "later " + n + " a");
        writer.WriteLater("save.json", "later " + n + " b");
        ASSERT_TRUE(writer.WriteNow("save.json", "now " + n));  // e.g. the app pausing
        writer.WaitUntilIdle();
        ASSERT_EQ(dir.Read("save.json"), "now " + n) << "an older save point landed after the newer write";
        writer.WriteLater("save.json", "later " + n + " c");
        writer.WaitUntilIdle();
        ASSERT_EQ(dir.Read("save.json"), "later " + n + " c");
    }
}

TEST_F(SaveFileWriterTest, WhatIsWaitingIsWrittenBeforeTheWriterGoes) {
    {
        Platform::SaveFileWriter writer;
        writer.WriteLater("save.json", "last");
    }
    EXPECT_EQ(dir.Read("save.json"), "last");
}

}  // namespace
