#pragma once
// The system clipboard, for texts the player carries elsewhere (a backup code).
// On the desktop it is SDL's; in the browser the page's (navigator.clipboard),
// whose reading is asynchronous and may be refused: then the page asks the
// player to paste or type the text instead. A run without video (tests,
// screenshots) keeps a clipboard of its own in memory. Main thread.

#include <optional>
#include <string>

namespace Engine {

class Clipboard {
public:
    // False when the text could not be handed to the system's clipboard
    // (the in-memory one holds it all the same).
    static bool SetText(const std::string& text);

    // Asks for the clipboard's text; TakeText answers once it has come
    // (on the desktop at once, in the browser on a later frame). `prompt`
    // is what the browser's own text box says, in the game's language,
    // when the clipboard cannot be read.
    static void AskForText(const std::string& prompt);
    // The text asked for, once (empty when the clipboard held none or the
    // player typed none); nothing while the answer is still to come.
    static std::optional<std::string> TakeText();
};

}  // namespace Engine
