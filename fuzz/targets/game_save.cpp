// The word game's save file as the game controller finds it at start-up,
// through the save registry (or as the older stand-alone file): any file
// loads without a crash, one the tree reader takes as an object is never
// moved aside (the controller reads its member in the registry's checking
// pass, so a reader that took too much or too little would fail the file),
// and the progress it loads, saved and loaded again, saves to the same bytes.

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
#include "word/game/GameController.h"

namespace {

// Starts a registry and a controller (which loads the save), writes the
// file, tears both down and answers what was written.
std::string LoadAndSave(Engine::World& world, Fuzz::FuzzDataFolder& folder) {
    Engine::SceneObject& services = Engine::SceneObject::Create("saves");
    auto& saves = services.AddComponent<Platform::SaveManager>();
    Engine::SceneObject& game = Engine::SceneObject::Create("game");
    game.AddComponent<Lexiweave::GameController>();
    LX_FUZZ_CHECK(saves.Write());
    std::string written = folder.Read("save.json");
    world.Destroy(game);
    world.Destroy(services);
    world.Step(0.0f);
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    Engine::World& world = Fuzz::SaveSceneWorld();
    auto& folder = Fuzz::FuzzDataFolder::Instance();
    folder.Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    folder.Write("save.json", text);
    std::string first = LoadAndSave(world, folder);
    const auto tree = Platform::JsonReader::Parse(text);
    if (tree && tree->IsObject()) LX_FUZZ_CHECK(!folder.Exists("save.json.corrupt"));
    std::string second = LoadAndSave(world, folder);
    LX_FUZZ_CHECK(first == second);
    return 0;
}
