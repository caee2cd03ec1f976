/*
 * Chooses at build time between a browser download and the data folder for a text the player
 * exports; reading back works only in the second case.
 */
#include "engine/io/ExportedFile.h"

#include "engine/io/DataFolder.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

EM_JS(void, lx_download_text, (const char* name, const char* text), {
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([UTF8ToString(text)], {type : 'text/plain'}));
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    setTimeout(function () {
        // The click only starts the download, so the address has to live a little longer; revoking
        // it at once could cut the download off.
        URL.revokeObjectURL(a.href);
        a.remove();
    }, 1000);
});
#endif

namespace Engine {

ExportedFile::Saved ExportedFile::Save(const std::string& name, const std::string& text) {
    Saved saved;
#if defined(__EMSCRIPTEN__)
    lx_download_text(name.c_str(), text.c_str());
    // The script returns nothing, so ok here means only that the download was asked for.
    saved.ok = true;
    saved.downloaded = true;
    saved.where = name;
#else
    saved.ok = DataFolder::WriteAllText(name, text);
    saved.where = DataFolder::FullPath(name);
#endif
    return saved;
}

bool ExportedFile::CanReadBack() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return true;
#endif
}

std::optional<std::string> ExportedFile::Read(const std::string& name) {
    if (!CanReadBack()) return std::nullopt;
    return DataFolder::ReadAllText(name);
}

}  // namespace Engine
