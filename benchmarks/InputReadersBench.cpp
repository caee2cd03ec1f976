// The readers of files that come from outside, over the largest and most
// hostile inputs they accept:
//   - Questions*: a question file of up to 4 MiB (the download cap) in the
//     shapes that froze the main thread: records nested in questions
//     ("<record><Question>" x 105,000, which the reader refuses past 256
//     levels), plain nesting, a flat file of 40,000 records, and one record
//     whose "Answers" has 400,000 child nodes. Candidate: the quiz's reader.
//     Baseline: pugixml's parse with an XPath query for the records and
//     their children's text, as one would first write it. Target 50 ms.
//   - SaveKeys: a 10 MB save file with 200,000 top-level members, read by the
//     save registry (and, beside it, read and written back with every
//     member nobody claims kept).
//     Baseline: nlohmann's parser into its default (sorted) object, dumped
//     again. Target 0.5 s.
//   - Catalogue*: a catalogue of 100,000 entries, as 100,000 levels in
//     10,000 categories and as 100,000 packs. Candidate: the word game's
//     catalogue reader filling a controller. Baseline: nlohmann's parser and
//     a walk into plain vectors of strings. Target 0.5 s.
// Every group also runs its floor, "Floor": the bytes read once (a pass
// counting '<' or '"'), so each figure shows its distance to the floor too.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "BenchSummary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "platform/SaveManager.h"
#include "quiz/QuestionXmlReader.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxQuestionFile = 4u << 20;

std::string Repeat(const std::string& part, size_t times) {
    std::string out;
    out.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) out += part;
    return out;
}

// The shapes, each at most 4 MiB.
std::string NestedRecords() {
    return "<questions>" + Repeat("<record><Question>", 105000) + "x" + Repeat("</Question></record>", 105000) +
           "</questions>";
}
std::string PlainNesting() {
    // As deep as 4 MiB allows, the record at the bottom.
    const size_t levels = (kMaxQuestionFile - 200) / 7;
    return Repeat("<n>", levels) + "<record><Question>deep</Question></record>" + Repeat("</n>", levels);
}
std::string FlatRecords() {
    std::string record =
        "<record><Question>Care este capitala României?</Question><Bonus>10</Bonus><Time>20</Time>"
        "<Answers><Answer c=\"true\">București</Answer><Answer c=\"false\">Cluj</Answer>"
        "<Answer c=\"false\">Iași</Answer></Answers></record>";
    return "<questions>" + Repeat(record, (kMaxQuestionFile - 30) / record.size()) + "</questions>";
}
std::string WideAnswers() {
    return "<questions><record><Question>q</Question><Answers>" + Repeat("<!---->", 400000) +
           "<Answer c=\"true\">a</Answer></Answers></record></questions>";
}

size_t CountByte(const std::string& text, char byte) {
    size_t n = 0;
    for (const char* p = text.data(), *end = p + text.size(); (p = static_cast<const char*>(std::memchr(p, byte, size_t(end - p))));
         ++p)
        ++n;
    return n;
}

void QuestionsFloor(benchmark::State& state, std::string (*make)()) {
    std::string xml = make();
    for (auto _ : state) benchmark::DoNotOptimize(CountByte(xml, '<'));
    state.SetBytesProcessed(int64_t(state.iterations() * xml.size()));
}

void QuestionsBaseline(benchmark::State& state, std::string (*make)()) {
    std::string xml = make();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments);
        size_t texts = 0;
        for (pugi::xpath_node record : doc.select_nodes("//record")) {
            texts += std::strlen(record.node().child("Question").child_value());
            for (pugi::xml_node answer : record.node().child("Answers").children("Answer"))
                texts += std::strlen(answer.child_value());
        }
        benchmark::DoNotOptimize(texts);
    }
}

void QuestionsReader(benchmark::State& state, std::string (*make)()) {
    std::string xml = make();
    Brainfair::QuestionXmlReader reader(4, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(reader.Read(xml));
    state.SetLabel("target 50 ms");
}

// A save of 200,000 members of about 50 bytes each: 10 MB.
std::string WideSave() {
    std::string text = "{\"save\":{\"levels\":[],\"coins\":5,\"game_points\":0,\"num_levels_till_ad_shown\":0}";
    for (int i = 0; i < 200000; ++i)
        text += ",\"member" + std::to_string(i) + "\":{\"v\":[1,2,3],\"t\":\"" + std::string(16, 'a' + i % 26) + "\"}";
    return text + "}";
}

class SaveFolder {
public:
    SaveFolder() {
        folder_ = fs::temp_directory_path() / ("lx-bench-save-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        Engine::DataFolder::SetRoot(folder_);
        Engine::DataFolder::WriteAllText("save.json", WideSave());
    }
    const fs::path& Path() const { return folder_; }
    fs::path Sink() const { return folder_ / "sink"; }
    ~SaveFolder() {
        Engine::DataFolder::SetRoot({});
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

private:
    fs::path folder_;
};

void SaveKeysFloor(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        Engine::FileRead read = Engine::DataFolder::Read("save.json");
        benchmark::DoNotOptimize(CountByte(read.text, '"'));
    }
}

void SaveKeysBaseline(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        Engine::FileRead read = Engine::DataFolder::Read("save.json");
        nlohmann::json root = nlohmann::json::parse(read.text);
        benchmark::DoNotOptimize(root["save"]["coins"].get<int>());
        benchmark::DoNotOptimize(root.dump().size());
    }
}

// The registry as the game uses it: the first member asked for reads and
// parses the file; with `write`, the pause's write follows, keeping every
// member nobody claimed (and putting the file on disk, atomically).
void SaveKeysRegistry(benchmark::State& state, bool write) {
    SaveFolder folder;
    Engine::Log::SetQuiet(true);
    Engine::World world;
    world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
    world.Scenes().LoadImmediate("Main_Grid");
    for (auto _ : state) {
        auto& saves = Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
        auto member = saves.GetSaveData("save");
        benchmark::DoNotOptimize((*member)["coins"].Int());
        if (write) benchmark::DoNotOptimize(saves.Write());
        state.PauseTiming();
        Engine::DataFolder::SetRoot(folder.Sink());  // its last write on leaving goes elsewhere
        world.DestroyImmediate(saves.Owner());
        Engine::DataFolder::SetRoot(folder.Path());
        state.ResumeTiming();
    }
    if (!write) state.SetLabel("target 500 ms");
}

std::string CatalogueOfLevels() {
    std::string text = "{\"settings\":{\"coinsToStart\":500},\"packs\":[";
    for (int p = 0; p < 100; ++p) {
        if (p) text += ',';
        text += "{\"packName\":\"PACHET " + std::to_string(p) + "\",\"color\":\"#3366CC\",\"categories\":[";
        for (int c = 0; c < 100; ++c) {
            if (c) text += ',';
            text += "{\"displayName\":\"Categoria " + std::to_string(c) + "\",\"coinsAwarded\":25,\"levelFiles\":[";
            std::string ids;
            for (int l = 0; l < 10; ++l) {
                std::string id = std::to_string((p * 100 + c) * 10 + l);
                text += (l ? ",\"" : "\"") + std::string("word/levels/l") + id + ".json\"";
                ids += (l ? ",\"" : "\"") + id + "\"";
            }
            text += "],\"levelIds\":[" + ids + "]}";
        }
        text += "]}";
    }
    return text + "]}";
}

std::string CatalogueOfPacks() {
    std::string text = "{\"packs\":[";
    for (int p = 0; p < 100000; ++p) {
        if (p) text += ',';
        text += "{\"packName\":\"PACHET " + std::to_string(p) +
                "\",\"color\":\"#3366CC\",\"categories\":[{\"displayName\":\"C\",\"coinsAwarded\":25,"
                "\"levelFiles\":[\"word/levels/l" + std::to_string(p) + ".json\"],\"levelIds\":[\"" + std::to_string(p) +
                "\"]}]}";
    }
    return text + "]}";
}

void CatalogueFloor(benchmark::State& state, std::string (*make)()) {
    std::string text = make();
    for (auto _ : state) benchmark::DoNotOptimize(CountByte(text, '"'));
}

void CatalogueBaseline(benchmark::State& state, std::string (*make)()) {
    std::string text = make();
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(text);
        std::vector<std::vector<std::string>> categories;
        for (auto& pack : root["packs"])
            for (auto& category : pack["categories"]) {
                std::vector<std::string>& files = categories.emplace_back();
                for (auto& file : category["levelFiles"]) files.push_back(file.get<std::string>());
            }
        benchmark::DoNotOptimize(categories.size());
    }
}

void CatalogueReader(benchmark::State& state, std::string (*make)()) {
    std::string text = make();
    Engine::Log::SetQuiet(true);
    Engine::World world;
    Engine::SceneObject& object = Engine::SceneObject::Create("game");
    object.SetActive(false);  // filled, never started
    auto& controller = object.AddComponent<Lexiweave::GameController>();
    for (auto _ : state) benchmark::DoNotOptimize(Lexiweave::CatalogueFile::ApplyText(text, controller));
    state.SetLabel("target 500 ms");
}

#define LX_QUESTIONS(group, make)                                                                            \
    BENCHMARK_CAPTURE(QuestionsBaseline, group, make)->Name(#group "/Baseline")->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(QuestionsFloor, group, make)->Name(#group "/Floor")->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(QuestionsReader, group, make)->Name(#group "/QuestionXmlReader")->Unit(benchmark::kMillisecond)

LX_QUESTIONS(QuestionsNestedRecords, NestedRecords);
LX_QUESTIONS(QuestionsPlainNesting, PlainNesting);
LX_QUESTIONS(QuestionsFlat, FlatRecords);
LX_QUESTIONS(QuestionsWideAnswers, WideAnswers);

BENCHMARK(SaveKeysBaseline)->Name("SaveKeys200k/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveKeysFloor)->Name("SaveKeys200k/Floor")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveKeysRegistry, read, false)->Name("SaveKeys200k/SaveManager")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveKeysRegistry, write, true)->Name("SaveKeys200k/SaveManagerAndWrite")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(CatalogueBaseline, levels, CatalogueOfLevels)->Name("Catalogue100kLevels/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueFloor, levels, CatalogueOfLevels)->Name("Catalogue100kLevels/Floor")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueReader, levels, CatalogueOfLevels)->Name("Catalogue100kLevels/CatalogueFile")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueBaseline, packs, CatalogueOfPacks)->Name("Catalogue100kPacks/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueFloor, packs, CatalogueOfPacks)->Name("Catalogue100kPacks/Floor")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueReader, packs, CatalogueOfPacks)->Name("Catalogue100kPacks/CatalogueFile")->Unit(benchmark::kMillisecond);

}  // namespace
