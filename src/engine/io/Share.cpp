#include "engine/io/Share.h"

#include "engine/io/Clipboard.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// 1 when the share sheet was asked for. The sheet answers later: a refusal
// other than the player's own (AbortError) copies the text instead.
EM_JS(int, lx_share_text, (const char* text), {
    var t = UTF8ToString(text);
    function copy() {
        if (navigator.clipboard && navigator.clipboard.writeText)
            navigator.clipboard.writeText(t).catch(function (e) { console.warn('[Share] Could not copy: ' + e); });
    }
    if (navigator.share && (!navigator.canShare || navigator.canShare({text: t}))) {
        navigator.share({text: t}).catch(function (e) {
            if (!e || e.name !== 'AbortError') copy();
        });
        return 1;
    }
    copy();
    return 0;
});
#endif

namespace Engine {

Share::Way Share::Text(const std::string& text) {
#if defined(__EMSCRIPTEN__)
    if (lx_share_text(text.c_str())) return Way::Sheet;
    return Way::Clipboard;
#else
    // The in-memory clipboard holds the text even where the system's refused it.
    Clipboard::SetText(text);
    return Way::Clipboard;
#endif
}

}  // namespace Engine
