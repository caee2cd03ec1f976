#pragma once
// The program: parses the command line and runs the game in a window,
// headless (fixed frames, nothing drawn) or rendering a screenshot offscreen.

#include <iosfwd>

#include "app/Options.h"

namespace Lexiweave::App {

// Exit statuses besides 0.
inline constexpr int kExitUsage = 2;      // bad command line
inline constexpr int kExitNoDisplay = 2;  // a window was wanted and there is no display
inline constexpr int kExitFailure = 1;    // the run itself failed (e.g. the screenshot could not be written)

// The line printed when a window is wanted and there is no display.
inline constexpr const char* kNoDisplayLine =
    "No display found: run with --headless or --screenshot FILE to play without a window.";

int Main(int argc, char** argv);
// Runs with parsed options: --help goes to `out`, problems to `err`.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Lexiweave::App
