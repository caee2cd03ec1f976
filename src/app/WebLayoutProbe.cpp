// What the layout checks find on the screen the page shows now, for the
// browser test of every screen shape (tests/web/shapes-test.mjs), which
// measures the page itself as `--check-layout` measures a windowless frame:
//
//     JSON.parse(UTF8ToString(Module._lx_layout_problems()))
//     → {"problems": ["…", …], "clear": [26, 26, 31]}
//
// "clear" is the colour the screen is cleared to, which no edge of the
// picture may be left in; the page checks its own pixels for that.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/LayoutCheck.h"
#include "engine/core/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/VertexHelper.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* lx_layout_problems() {
    static std::string answer;
    nlohmann::json out = {{"problems", nlohmann::json::array()}};
    const Engine::Color32 clear = Engine::Color32::From(Engine::DrawList{}.clearColor);
    out["clear"] = {clear.r, clear.g, clear.b};
    if (Engine::World* world = Engine::World::CurrentOrNull())
        for (const std::string& p : Lexiweave::App::LayoutCheck::Problems(*world)) out["problems"].push_back(p);
    answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer.c_str();
}

#endif
