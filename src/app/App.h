#pragma once
// The program: parses the command line and runs the game (in a window,
// headless, or rendering screenshots).

namespace Lexiweave::App {

int Main(int argc, char** argv);

}  // namespace Lexiweave::App
