// The save file as the registry finds it in the data folder. The registry
// hands out members of a file it accepts, and its next write keeps every
// member nobody claimed exactly as it was; a file it refuses is moved aside
// whole and the write holds only this run's records.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "platform/JsonReader.h"
#include "platform/SaveManager.h"
#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/QuietLog.h"
#include "support/SaveSceneWorld.h"
#include "support/RecordMatch.h"

namespace {

using Platform::JsonNode;
using Platform::Record;

class FixedSaveable : public Platform::Saveable {
public:
    std::string SaveId() const override { return "save"; }
    Record Save() override { return record; }
    Record record;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    Engine::World& world = Fuzz::SaveSceneWorld();
    auto& folder = Fuzz::FuzzDataFolder::Instance();
    folder.Reset();
    std::string text(reinterpret_cast<const char*>(data), size);
    folder.Write("save.json", text);
    std::optional<JsonNode> original = Platform::JsonReader::Parse(text);
    bool accepted = original && original->IsObject();

    FixedSaveable game;
    game.record.Add("coins", 490);
    Engine::SceneObject& holder = Engine::SceneObject::Create("save_manager");
    auto& saves = holder.AddComponent<Platform::SaveManager>();
    saves.Register(game);
    std::optional<JsonNode> member = saves.GetSaveData("save");
    LX_FUZZ_CHECK(member.has_value() == (accepted && original->HasKey("save")));
    if (member) LX_FUZZ_CHECK(member->Dump() == (*original)["save"].Dump());
    saves.GetSaveData("sound");

    LX_FUZZ_CHECK(saves.Write());
    std::optional<JsonNode> written = Platform::JsonReader::Parse(folder.Read("save.json"));
    LX_FUZZ_CHECK(written && written->IsObject());
    LX_FUZZ_CHECK(Fuzz::Matches((*written)["save"], game.record));
    if (accepted) {
        // Walked side by side: the written file keeps the original's members in their order, after this run's.
        std::vector<std::pair<std::string, JsonNode>> kept = written->Members();
        size_t at = 0;
        for (const auto& [key, value] : original->Members()) {
            if (key == "save") continue;
            while (at < kept.size() && kept[at].first != key) ++at;
            LX_FUZZ_CHECK(at < kept.size() && kept[at].second.Dump() == value.Dump());
        }
        LX_FUZZ_CHECK(written->Keys().size() == original->Keys().size() + (original->HasKey("save") ? 0 : 1));
        LX_FUZZ_CHECK(!folder.Exists("save.json.corrupt"));
    } else {
        LX_FUZZ_CHECK(written->Keys().size() == 1);
        LX_FUZZ_CHECK(folder.Read("save.json.corrupt") == text);
    }

    world.Destroy(holder);
    world.Step(0.0f);
    return 0;
}
