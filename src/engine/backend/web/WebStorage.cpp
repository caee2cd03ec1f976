#include "engine/backend/web/WebStorage.h"

#include <emscripten.h>

#include <atomic>

#include "engine/io/AtomicFile.h"

namespace Engine {
namespace {

// Requests not yet answered by the page's sync (see web/pre.js).
std::atomic<int> gPending{0};
bool gReloadWhenSynced = false;

void ReloadPage() { EM_ASM({ location.reload(); }); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lx_storage_synced(int requests) {
    gPending -= requests;
    if (gReloadWhenSynced && gPending.load() <= 0) ReloadPage();
    // The first save has reached IndexedDB: the site's data is worth keeping,
    // so the browser is asked not to clear it (some do after a week unvisited).
    static bool askedToPersist = false;
    if (askedToPersist) return;
    askedToPersist = true;
    EM_ASM({
        if (navigator.storage && navigator.storage.persist)
            navigator.storage.persist().then(function (kept) { console.log('[Storage] Kept for good: ' + kept); });
    });
}

// 1 while a write of the game has not reached IndexedDB yet (the page waits
// for 0 before it hands the game to another tab).
extern "C" EMSCRIPTEN_KEEPALIVE int lx_storage_busy() { return WebStorage::Syncing() ? 1 : 0; }

void WebStorage::Start() {
    static bool started = false;
    if (started) return;
    started = true;
    AtomicFile::SetCommitHook(&WebStorage::RequestSync);
}

void WebStorage::RequestSync() {
    ++gPending;
    // The file system and IndexedDB belong to the page's main thread.
    MAIN_THREAD_ASYNC_EM_ASM({ Module.lxRequestSync(); });
}

bool WebStorage::Syncing() { return gPending.load() > 0; }

void WebStorage::ReloadPageOnceSaved() {
    if (!Syncing()) ReloadPage();
    else gReloadWhenSynced = true;
}

}  // namespace Engine
