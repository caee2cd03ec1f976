#pragma once
// Hands a text the player chose to share to the device's way of sharing it.
// In the browser that is the Web Share sheet (navigator.share) where the
// browser has one, and the page's clipboard where it has none (or the sheet
// fails for another reason than the player closing it); on the desktop it is
// the clipboard (Engine::Clipboard, which a run without video keeps in
// memory). Call it from a touch's handling: browsers share and copy only
// just after the player's gesture. Main thread.

#include <string>

namespace Engine {

class Share {
public:
    enum class Way { Sheet, Clipboard, None };
    // How the text went out; None when nothing would take it.
    static Way Text(const std::string& text);
};

}  // namespace Engine
