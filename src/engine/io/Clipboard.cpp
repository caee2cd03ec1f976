/*
 * Copies text to the system's clipboard and fetches it back in two steps, a request and a later
 * pick-up. AskForText starts a fresh request and TakeText hands its answer over once. On the
 * desktop the answer waits in the shared State; in the browser it waits in
 * Module.lxClipboardAnswer until TakeText fetches it, where null means still to come and an empty
 * string means answered with nothing.
 */
#include "engine/io/Clipboard.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The page's clipboard. Writing needs the page in front (a touch on it has
// just happened); reading asks the player's leave, and without it the
// browser's own text box takes the text instead.
EM_JS(void, lx_clipboard_write, (const char* text), {
    var t = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(t).catch(function (e) { console.warn('[Clipboard] Could not copy: ' + e); });
});
EM_JS(void, lx_clipboard_ask, (const char* prompt), {
    var p = UTF8ToString(prompt);
    Module.lxClipboardAnswer = null;
    function typed() {
        // A cancelled prompt gives null, which becomes an empty string here so that the waiting
        // ends.
        var t = window.prompt(p, '');
        Module.lxClipboardAnswer = t || '';
    }
    if (navigator.clipboard && navigator.clipboard.readText)
        navigator.clipboard.readText().then(function (t) {
            if (t) Module.lxClipboardAnswer = t;
            else typed();
        }, typed);
    else typed();
});
// The string is allocated on the C heap, and the caller frees it.
EM_JS(char*, lx_clipboard_take, (), {
    var t = Module.lxClipboardAnswer;
    if (t === null || t === undefined) return 0;
    Module.lxClipboardAnswer = null;
    return allocateUTF8(t);
});
#endif

namespace Engine {
namespace {

struct State {
    std::string memory;
    std::optional<std::string> answer;
};
State& Own() {
    static State state;
    return state;
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    // Kept first, so the in-memory copy is there even when SDL refuses or has no video.
    Own().memory = text;
#if defined(__EMSCRIPTEN__)
    lx_clipboard_write(text.c_str());
    return true;
#else
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("[Clipboard] Could not copy: ") + SDL_GetError());
        return false;
    }
    return true;
#endif
}

void Clipboard::AskForText(const std::string& prompt) {
#if defined(__EMSCRIPTEN__)
    Own().answer.reset();
    lx_clipboard_ask(prompt.c_str());
#else
    (void)prompt;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Own().answer = Own().memory;
        return;
    }
    char* text = SDL_GetClipboardText();
    Own().answer = text ? std::string(text) : std::string();
    SDL_free(text);
#endif
}

std::optional<std::string> Clipboard::TakeText() {
#if defined(__EMSCRIPTEN__)
    if (char* text = lx_clipboard_take()) {
        Own().answer = std::string(text);
        std::free(text);
    }
#endif
    // Moving from an optional leaves it engaged with a moved-from string, so without the reset the
    // next call would return a second answer.
    std::optional<std::string> answer = std::move(Own().answer);
    Own().answer.reset();
    return answer;
}

}  // namespace Engine
