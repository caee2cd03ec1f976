// The word game's menus filling their lists in the real scene "Main_Grid":
// the level list of a category of 100,000 levels (the second of its pack,
// after a category of one level), and the pack list of 30,000 packs (one
// category of one level each). The save is fresh, so the first level is the
// one to play and the rest are locked, as after the play button of a new
// player. The catalogue is generated once into a temporary
// folder (its own content folder, the shipped content linked in).
//
// Candidates:
// - LevelList100000/FirstFill: UIController::OnCategorySelected on a scene
//   that has never shown the category, as the player's tap on it runs it
//   (a fresh scene each iteration, built outside the timing). The level list
//   makes entries only for the rows on screen and one row either side.
// - Refill: UIController::UpdateLevelListItems or UpdatePackListItems, as the
//   play button and every return to the menus run them: the level list's
//   entries stay in place and are set up again (ObjectPool::Fill); the pack
//   list, which holds entries for one page of packs, puts them back in their
//   pools and takes them out again.
// Target: 300 ms each.
//
// Baseline: a list without a pool or a window: every entry made afresh by
// the scene's own entry factory under a new list, each set up as the menus
// do, and destroyed before the next iteration.
//
// Floor: only the set-up of the entries the menus show (LevelItemUI::Setup
// of the 35 entries of seven rows; a pack's name and colours and
// CategoryItemUI::Setup and ShowProgress of each of its categories, for the
// page's packs, its count of completed levels taken as known), on
// entries made beforehand and already in place: the work no fill of the
// list can skip.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchSupport.h"
#include "BigCatalogue.h"
#include "app/Scenes.h"
#include "app/WordTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/UIRuntime.h"
#include "word/game/GameController.h"
#include "word/menus/CategoryItemUI.h"
#include "word/menus/LevelItemUI.h"
#include "word/menus/LevelListWindow.h"
#include "word/menus/PackItemUI.h"
#include "word/menus/UIController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "word/model/LevelData.h"
#include "word/model/WordGame.h"

namespace {

namespace fs = std::filesystem;
using Lexiweave::GameController;
using Lexiweave::UIController;

// A generated catalogue of `packs` packs, each of categories of the given numbers of levels.
class ListCatalogue {
public:
    fs::path root, content, data;
    std::string error;

    ListCatalogue(int packs, std::vector<int> categoryLevels) {
        std::vector<nlohmann::ordered_json> shipped;
        error = Bench::MakeScratchContent("lx-list-bench", root, content, data, shipped);
        if (!error.empty()) return;
        nlohmann::ordered_json packList = nlohmann::ordered_json::array();
        int next = 0;
        for (int p = 0; p < packs; ++p) {
            nlohmann::ordered_json categories = nlohmann::ordered_json::array();
            for (int levels : categoryLevels) {
                nlohmann::ordered_json files = nlohmann::ordered_json::array(), ids = nlohmann::ordered_json::array();
                for (int l = 0; l < levels; ++l, ++next) {
                    char id[32];
                    std::snprintf(id, sizeof id, "list-%06d", next);
                    nlohmann::ordered_json level = shipped[size_t(next) % shipped.size()];
                    level["id"] = id;
                    const std::string path = std::string("word/levels/") + id + ".json";
                    std::ofstream(content / path, std::ios::binary) << level.dump();
                    files.push_back(path);
                    ids.push_back(id);
                }
                nlohmann::ordered_json category;
                category["displayName"] = "CATEGORY";
                category["coinsAwarded"] = 25;
                category["levelFiles"] = std::move(files);
                category["levelIds"] = std::move(ids);
                categories.push_back(std::move(category));
            }
            nlohmann::ordered_json pack;
            pack["packName"] = "PACK " + std::to_string(p + 1);
            pack["color"] = "#2E9E62";
            pack["background"] = "word/backgrounds/incepator.png";
            pack["categories"] = std::move(categories);
            packList.push_back(std::move(pack));
        }
        nlohmann::ordered_json catalogue;
        catalogue["settings"] = {{"wordFile", "word/dictionary-ro.txt"}};
        catalogue["packs"] = std::move(packList);
        std::ofstream(content / "word/catalogue.json", std::ios::binary) << catalogue.dump(2) << "\n";
    }
    ~ListCatalogue() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};

enum class List { Levels, Packs };
constexpr int kLevels = 100000, kPacks = 30000;

// Each shape's catalogue, generated on first use and removed when the program ends.
const ListCatalogue& CatalogueFor(List list) {
    static std::map<List, std::unique_ptr<ListCatalogue>> catalogues;
    auto& slot = catalogues[list];
    // The long category comes second: the scene's start fills the list of the first, the one to play.
    if (!slot)
        slot = list == List::Levels ? std::make_unique<ListCatalogue>(1, std::vector<int>{1, kLevels})
                                    : std::make_unique<ListCatalogue>(kPacks, std::vector<int>{1});
    return *slot;
}

// The real scene over a catalogue, its lists filled once by the menus' start.
struct Scene {
    const ListCatalogue& catalogue;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::UIRuntime> ui;

    explicit Scene(List list) : catalogue(CatalogueFor(list)) {
        if (!catalogue.error.empty()) return;
        Engine::ContentFolder::SetRoot(catalogue.content);
        Engine::DataFolder::SetRoot(catalogue.data);
        world = std::make_unique<Engine::World>();
        ui = std::make_unique<Engine::UIRuntime>(*world);
        world->SetScreenSize({1080, 1920});
        Lexiweave::App::RegisterScenes(*world);
        world->Scenes().LoadImmediate("Main_Grid");
        world->Step(1.0f / 60);
    }
    ~Scene() {
        if (world) {
            world->SendPause(true);
            world->DestroyImmediate(world->ActiveSceneRoot());
            ui.reset();
            world.reset();
        }
        Engine::ContentFolder::SetRoot({});
        Engine::DataFolder::SetRoot({});
    }
    bool Ready(benchmark::State& state) const {
        if (!catalogue.error.empty()) state.SkipWithError(catalogue.error.c_str());
        else if (!UIController::Instance() || !GameController::Instance()) state.SkipWithError("the scene has no menus");
        else return true;
        return false;
    }
};

// The floor's time per fill, by list, for the candidate's label.
std::map<List, double>& FloorSeconds() {
    static std::map<List, double> seconds;
    return seconds;
}

std::vector<Lexiweave::PackInfo>& Packs() { return GameController::Instance()->packInfos; }
Lexiweave::PackInfo& FirstPack() { return Packs()[0]; }

size_t ListSize(List list);
constexpr size_t kWindowEntries = 35;  // five rows in view and one either side

// The level list's window covers the whole category and shows one screenful, or the pack list shows every pack.
bool ListIsWhole(List list) {
    UIController* menus = UIController::Instance();
    if (list == List::Packs)
        return menus->packsPerPage > 0 && size_t(menus->PackPageCount()) * size_t(menus->packsPerPage) >= size_t(kPacks) &&
               ListSize(list) == size_t(menus->packsPerPage);
    const Lexiweave::LevelListWindow* window = menus->levelListWindow.Get();
    return window && window->LevelCount() == size_t(kLevels) && ListSize(list) == 25;
}

size_t ListSize(List list) {
    UIController* menus = UIController::Instance();
    Engine::SceneObject* container = (list == List::Levels ? menus->levelListContainer : menus->packListContainer).Get();
    size_t shown = 0;
    if (container)
        for (int i = 0; i < container->ChildCount(); ++i) shown += container->Child(i).ActiveSelf() ? 1 : 0;
    return shown;
}

void Refill(benchmark::State& state, List list) {
    Scene scene(list);
    if (!scene.Ready(state)) return;
    UIController& menus = *UIController::Instance();
    if (list == List::Levels) menus.OnCategorySelected(&FirstPack(), 1);  // the long category
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (list == List::Levels) menus.UpdateLevelListItems();
        else menus.UpdatePackListItems();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!ListIsWhole(list)) state.SkipWithError("the list does not cover every level or pack");
    char label[300];
    double floor = FloorSeconds()[list], per = seconds / double(state.iterations());
    if (list == List::Levels)
        std::snprintf(label, sizeof label,
                      "%d levels, the entries of the rows on screen set up again in place; %.1fx the floor; target 300 ms",
                      kLevels, floor > 0 ? per / floor : 0.0);
    else
        std::snprintf(label, sizeof label, "%d packs, the page's entries back to their pools and out again; %.1fx the floor; target 300 ms",
                      kPacks, floor > 0 ? per / floor : 0.0);
    state.SetLabel(label);
}

// The long category's first showing, on a scene that has not shown it yet.
void FirstFill(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(List::Levels);
        if (!scene->Ready(state)) return;
        UIController& menus = *UIController::Instance();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        menus.OnCategorySelected(&FirstPack(), 1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!ListIsWhole(List::Levels)) state.SkipWithError("the list does not cover every level");
        scene.reset();
        state.ResumeTiming();
    }
    char label[200];
    const double floor = FloorSeconds()[List::Levels], per = seconds / double(state.iterations());
    std::snprintf(label, sizeof label, "%d levels, the entries of the rows on screen made; %.1fx the floor; target 300 ms",
                  kLevels, floor > 0 ? per / floor : 0.0);
    state.SetLabel(label);
}

// Each entry made by the scene's own factory and set up, under a list of its own.
// `all`: every level of the long category, otherwise the entries the menus show of it.
void SetUpLevels(Engine::SceneObject& listObject, bool make, bool all, std::vector<Lexiweave::LevelItemUI*>& entries) {
    Lexiweave::PackInfo& pack = FirstPack();
    auto& levels = pack.categoryInfos[1].LevelDatas;
    if (make) entries.clear();
    const size_t count = all ? levels.size() : std::min(levels.size(), kWindowEntries);
    for (size_t i = 0; i < count; ++i) {
        if (make) entries.push_back(Lexiweave::App::WordTemplates::LevelEntry(listObject).GetComponent<Lexiweave::LevelItemUI>());
        entries[i]->Setup(*levels[i], pack.color, i > 0, false);
        entries[i]->Index = int(i);
    }
}
// A pack's entry and one category entry per category under it.
struct PackRow {
    Lexiweave::PackItemUI* pack = nullptr;
    std::vector<Lexiweave::CategoryItemUI*> categories;
};
// `all`: every pack, otherwise the page of packs the menus show.
void SetUpPacks(Engine::SceneObject& listObject, bool make, bool all, std::vector<PackRow>& entries) {
    using namespace Lexiweave::App;
    auto& packs = Packs();
    if (make) entries.clear();
    const size_t count = all ? packs.size() : std::min(packs.size(), size_t(UIController::Instance()->packsPerPage));
    for (size_t i = 0; i < count; ++i) {
        Lexiweave::PackInfo& info = packs[i];
        if (make) {
            PackRow row;
            row.pack = WordTemplates::PackEntry(listObject).GetComponent<Lexiweave::PackItemUI>();
            for (size_t c = 0; c < info.categoryInfos.size(); ++c)
                row.categories.push_back(
                    WordTemplates::CategoryEntry(*row.pack->categoryListContainer).GetComponent<Lexiweave::CategoryItemUI>());
            entries.push_back(std::move(row));
        }
        PackRow& row = entries[i];
        row.pack->displayNameText->SetText(info.packName);
        for (auto& g : row.pack->coloredGraphics)
            if (g) g->SetColor(info.color);
        for (size_t c = 0; c < info.categoryInfos.size(); ++c) {
            row.categories[c]->Setup(info, info.categoryInfos[c], i > 0, false);
            row.categories[c]->ShowProgress(0, info.categoryInfos[c].LevelDatas.size());
        }
    }
}

// `make`: the baseline, entries made afresh every iteration; otherwise the floor, set-up only.
void ByHand(benchmark::State& state, List list, bool make) {
    Scene scene(list);
    if (!scene.Ready(state)) return;
    Engine::SceneObject& parent = UIController::Instance()->Owner();
    Engine::SceneObject* listObject = &Engine::SceneObject::Create("bench_list", &parent);
    std::vector<Lexiweave::LevelItemUI*> levelEntries;
    std::vector<PackRow> packEntries;
    auto fill = [&](bool makeNow) {
        if (list == List::Levels) SetUpLevels(*listObject, makeNow, make, levelEntries);
        else SetUpPacks(*listObject, makeNow, make, packEntries);
    };
    if (!make) fill(true);  // the floor's entries are made beforehand
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        fill(make);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (make) {
            state.PauseTiming();
            scene.world->DestroyImmediate(*listObject);
            listObject = &Engine::SceneObject::Create("bench_list", &parent);
            state.ResumeTiming();
        }
    }
    if (!make) FloorSeconds()[list] = seconds / double(state.iterations());
    scene.world->DestroyImmediate(*listObject);
    state.SetLabel(make ? "a list without a pool or a window: every entry made afresh by the scene's factory and set up"
                   : list == List::Levels ? "the floor: the set-up alone of the 35 entries the menus show, already in place"
                                          : "the floor: the set-up alone of the page of packs the menus show, already in place");
}

}  // namespace

BENCHMARK_CAPTURE(ByHand, levels, List::Levels, true)->Name("LevelList100000/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(BenchSupport::FixedIterations);
BENCHMARK_CAPTURE(ByHand, levelsFloor, List::Levels, false)->Name("LevelList100000/Floor")->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(BenchSupport::FixedIterations);
BENCHMARK(FirstFill)->Name("LevelList100000/FirstFill")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Apply(BenchSupport::FixedIterations);
BENCHMARK_CAPTURE(Refill, levels, List::Levels)->Name("LevelList100000/Refill")->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(BenchSupport::FixedIterations);
BENCHMARK_CAPTURE(ByHand, packs, List::Packs, true)->Name("PackList30000/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(BenchSupport::FixedIterations);
BENCHMARK_CAPTURE(ByHand, packsFloor, List::Packs, false)->Name("PackList30000/Floor")->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(BenchSupport::FixedIterations);
BENCHMARK_CAPTURE(Refill, packs, List::Packs)->Name("PackList30000/Refill")->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(BenchSupport::FixedIterations);
