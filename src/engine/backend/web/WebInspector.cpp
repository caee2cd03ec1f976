// What the page can ask the running game about, for the browser test and
// the benchmark, which drive the game by touch and must know where to touch:
// every text the player can see, with its place on the canvas.
//
//     JSON.parse(UTF8ToString(Module._lx_visible_texts()))
//     → {"screen": [w, h], "scene": "Hub", "texts": [{"text": "CUVINTE", "x": …, "y": …, "w": …, "h": …, "alpha": 1}, …]}
//
// Positions are drawable pixels with y down, as the canvas shows them.

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Engine {

extern "C" EMSCRIPTEN_KEEPALIVE const char* lx_visible_texts() {
    static std::string answer;
    nlohmann::json out = {{"texts", nlohmann::json::array()}};
    World* world = World::CurrentOrNull();
    if (!world) {
        answer = out.dump();
        return answer.c_str();
    }
    Vec2 screen = world->ScreenSize();
    out["screen"] = {screen.x, screen.y};
    out["scene"] = world->Scenes().ActiveName();
    std::vector<SceneObject*> roots;
    world->GetRootObjects(roots);
    std::vector<Text*> texts;
    for (SceneObject* root : roots)
        if (root->ActiveInHierarchy()) root->GetComponentsInChildren<Text>(texts);
    for (Text* text : texts) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const SceneObject& object = text->Owner();
        float alpha = text->GetColor().a * CanvasGroup::EffectiveAlpha(object);
        if (alpha <= 0.01f) continue;
        Rect r = object.Transform().GetRect();
        Matrix2D m = object.Transform().LocalToWorld();
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.XMax(), r.YMax()});
        float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        out["texts"].push_back({{"text", text->GetText()},
                                {"name", object.Name()},
                                {"x", x0},
                                {"y", screen.y - y1},
                                {"w", x1 - x0},
                                {"h", y1 - y0},
                                {"alpha", alpha}});
    }
    answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer.c_str();
}

}  // namespace Engine
