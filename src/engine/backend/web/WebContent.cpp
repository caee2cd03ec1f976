// The page fetches the content in parts: the first screen's files before the
// game starts, the rest after the first frame (web/index.html). It says how
// many parts are still on their way, first before main() and then as each
// part's files are in the folder.

#include <emscripten.h>

#include "engine/io/ContentFolder.h"

extern "C" EMSCRIPTEN_KEEPALIVE void lx_content_parts_arriving(int count) {
    Engine::ContentFolder::SetPartsArriving(count);
}
