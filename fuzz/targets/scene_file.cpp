// A scene file: any text is read (or refused) without a crash, and what is
// read keeps to the format's limits: every node named and reachable by path,
// no deeper or more nodes than allowed, sizes and offsets finite and within
// bounds, anchors inside the parent with each minimum at most its maximum.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/SceneFile.h"
#include "support/FuzzCheck.h"
#include "support/QuietLog.h"

namespace {

using Engine::SceneFile;
using Engine::SceneNode;
using Engine::Vec2;

bool Within(Vec2 v, float limit) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) <= limit && std::fabs(v.y) <= limit;
}

int Check(const SceneNode& node, int depth) {
    LX_FUZZ_CHECK(depth <= SceneFile::kMaxDepth);
    LX_FUZZ_CHECK(!node.name.empty() && node.name.find('/') == std::string::npos);
    LX_FUZZ_CHECK(Within(node.size, SceneFile::kMaxUnits) && Within(node.at, SceneFile::kMaxUnits));
    LX_FUZZ_CHECK(node.anchorMin.has_value() == node.anchorMax.has_value());
    if (node.anchorMin) {
        LX_FUZZ_CHECK(node.anchorMin->x >= 0 && node.anchorMax->x <= 1 && node.anchorMin->x <= node.anchorMax->x);
        LX_FUZZ_CHECK(node.anchorMin->y >= 0 && node.anchorMax->y <= 1 && node.anchorMin->y <= node.anchorMax->y);
    }
    LX_FUZZ_CHECK(node.fontSize >= 0 && node.fontSize <= 1000);
    int count = 1;
    for (const SceneNode& child : node.children) count += Check(child, depth + 1);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::optional<SceneNode> root = SceneFile::Parse(text, "fuzz.json"))
        LX_FUZZ_CHECK(Check(*root, 0) <= SceneFile::kMaxNodes);
    return 0;
}
