#pragma once
// The program: parses the command line and runs the game in a window,
// headless (fixed frames, nothing drawn) or rendering a screenshot offscreen.

#include <functional>
#include <iosfwd>

#include "app/Options.h"

namespace Engine {
class World;
}

namespace Lexiweave::App {

// Exit statuses besides 0.
inline constexpr int kExitUsage = 2;      // bad command line
inline constexpr int kExitNoDisplay = 2;  // a window was wanted and there is no display
// The run itself failed: the screenshot could not be written, memory ran
// out, or (windowless) the last write of a save did not reach the disk.
inline constexpr int kExitFailure = 1;

// The line printed when a window is wanted and there is no display.
inline constexpr const char* kNoDisplayLine =
    "No display found: run with --headless or --screenshot FILE to play without a window.";

int Main(int argc, char** argv);

// The frame loop's boundary: runs `frames` and answers its status. An
// allocation that fails anywhere inside it ends the run cleanly: the error is
// logged and goes to `err`, every save is written (as when the app pauses),
// and the answer is kExitFailure.
int GuardFrameLoop(Engine::World& world, const std::function<int()>& frames, std::ostream& err);
// Runs with parsed options: --help goes to `out`, problems to `err`.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Lexiweave::App
