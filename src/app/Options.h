#pragma once
// The command line of the game, parsed in one place. Every option is listed
// by HelpText(); Parse() rejects unknown options and bad values with a
// message naming the option, so a typo never silently runs something else.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lexiweave::App {

struct Options {
    bool help = false;
    bool headless = false;          // no window: fixed frames, nothing drawn
    int frames = 0;                 // 0: run until quit (1 with --screenshot)
    std::string screenshot;         // PNG written from the last frame, offscreen
    bool checkLayout = false;       // check the last frame's layout (LayoutCheck) and print the problems
    int width = 1080;               // screen size of headless and screenshot runs, and a window's when sizeGiven
    int height = 1920;
    bool sizeGiven = false;         // --size was on the command line
    std::string scene;              // start scene; empty: the default one
    std::string dataDir;
    std::string contentDir;
    std::string lang;
    std::optional<uint64_t> seed;
    int fps = 60;                   // fixed frame rate of headless and screenshot runs
    std::string replay;             // input events to feed, frame by frame (see InputReplay)
    bool advertsAvailable = true;   // --ads always|never: whether the simulated adverts ever load
    std::string questionsUrl;       // --questions-url: the quiz's question file download

    // Runs without a window (headless, or rendering a screenshot offscreen).
    bool Windowless() const { return headless || !screenshot.empty() || checkLayout; }
    // The number of frames to run: --frames, or 1 for a screenshot or a layout check; 0 = no limit.
    int FrameLimit() const { return frames > 0 ? frames : (screenshot.empty() && !checkLayout ? 0 : 1); }

    // Parses the arguments after the program name. On a bad command line
    // returns nothing and sets `error` to one line naming the problem.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string HelpText();
};

}  // namespace Lexiweave::App
