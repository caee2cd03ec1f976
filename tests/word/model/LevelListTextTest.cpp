// The list handed to the save's writer thread is a snapshot: whatever the
// game changes afterwards, on its own thread and with no lock, the writer
// joins exactly the text the list had when the snapshot was taken, and the
// two threads never touch the same entry memory unsynchronised (the
// ThreadSanitizer run of this test sees that).

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/SaveText.h"
#include "word/model/LevelListText.h"

namespace {

using Lexiweave::LevelListText;

std::string Joined(const Platform::SharedJson& json) {
    std::vector<std::string_view> parts;
    json.AppendParts(parts);
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

std::string Expected(const LevelListText& list) {
    std::string text = "[";
    for (size_t i = 0; i < list.Size(); ++i) text += std::string(i ? "," : "") + std::string(list.At(i));
    return text + "]";
}

TEST(LevelListText, ASnapshotStaysAsTakenWhileTheListChangesOnAnotherThread) {
    LevelListText list;
    for (int i = 0; i < 3 * static_cast<int>(LevelListText::kChunk); ++i)
        list.Append(std::string(R"({"id":"lvl-)") + std::to_string(i) + R"(","data":{}})");
    for (int round = 0; round < 40; ++round) {
        const std::string expected = Expected(list);
        std::string written;
        // The writer reads the snapshot and lets it go, as the save's writer
        // thread does after a write, while the game goes on changing the list:
        // in every other round only once the writer is done with it. The flag
        // is relaxed, so it orders nothing, as nothing does in the game.
        std::atomic<bool> done{false};
        std::thread writer([snapshot = list.Snapshot(), &written, &done]() mutable {
            written = Joined(*snapshot);
            snapshot.reset();
            done.store(true, std::memory_order_relaxed);
        });
        if (round % 2)
            while (!done.load(std::memory_order_relaxed)) std::this_thread::yield();
        const size_t changed = (static_cast<size_t>(round) * 617) % list.Size();
        list.Set(changed, R"({"id":"changed-)" + std::to_string(round) + R"(","data":{"completed":true}})");
        list.Append(std::string(R"({"id":"added-)") + std::to_string(round) + R"(","data":{}})");
        writer.join();
        EXPECT_EQ(written, expected) << "round " << round;
    }
}

}  // namespace
