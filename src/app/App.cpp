#include "app/App.h"

#include <cstdio>
#include <string>

#include "engine/core/World.h"

namespace Lexiweave::App {

int Main(int argc, char** argv) {
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::stoi(argv[++i]);
    }
    Engine::World world;
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    return 0;
}

}  // namespace Lexiweave::App
