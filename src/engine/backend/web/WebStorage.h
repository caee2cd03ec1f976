#pragma once
// The browser build's data folder lives in IndexedDB (emscripten's IDBFS,
// mounted by the page before the game starts). Writes land in memory first;
// every file the engine replaces atomically is then copied to IndexedDB,
// and the frame loop holds the game still until the copy is done, so what
// the game saved survives a closed tab or a reload. After the first copy the
// browser is asked to keep the site's storage for good (navigator.storage.persist).

namespace Engine {

class WebStorage {
public:
    // Hooks the data folder's atomic writes up to the sync (once).
    static void Start();
    // Asks for the in-memory files to be copied to IndexedDB; a request made
    // while a copy runs starts one more copy after it. Any thread.
    static void RequestSync();
    // True while a copy is asked for or running.
    static bool Syncing();
    // Reloads the page as soon as every file written so far is in IndexedDB
    // (a restore replaced them: the game starts again on them).
    static void ReloadPageOnceSaved();
};

}  // namespace Engine
