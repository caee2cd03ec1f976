// levels_solve: plays every level of the word game's catalogue headless and
// reports each one that does not complete (run by `./levels solve`).
//
//   levels_solve [--content DIR]
//
// Exits 0 when every level completes, 1 otherwise, 2 on a usage error.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "CatalogueSolver.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"

int main(int argc, char** argv) {
    std::filesystem::path content;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            content = argv[++i];
        } else {
            std::fprintf(stderr, "usage: levels_solve [--content DIR]\n");
            return 2;
        }
    }
    if (!content.empty()) Engine::ContentFolder::SetRoot(content);

    // The controller imports and deletes an older save it finds in the data
    // folder: play in an empty folder of our own, never in the player's.
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "levels-solve-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
        std::fprintf(stderr, "levels_solve: cannot make a temporary folder\n");
        return 1;
    }
    Engine::DataFolder::SetRoot(pattern);

    Lexiweave::CatalogueSolver::Outcome outcome;
    {
        Engine::World world;
        world.Scenes().Register("levels-solve", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("levels-solve");
        outcome = Lexiweave::CatalogueSolver().Run();
    }
    std::filesystem::remove_all(pattern, ec);

    for (const std::string& problem : outcome.problems) std::printf("%s\n", problem.c_str());
    if (outcome.Passed())
        std::printf("%d levels solved\n", outcome.solved);
    else
        std::printf("%d of %d levels solved\n", outcome.solved, outcome.levels);
    return outcome.Passed() ? 0 : 1;
}
