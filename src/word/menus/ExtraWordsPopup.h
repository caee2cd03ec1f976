#pragma once
// "extra_words", opened by a tap on the EXTRA badge: the extra words found
// in the level being played, newest last, and how the jar behind the badge
// pays ("3/10 → +25": its words of a full jar's, and the coins a full jar
// gives). Shown with (the words as std::vector<std::string>, the jar's
// count, a full jar's words, a full jar's coins).
//
// A full jar is opened from here: its button closes the popup with the one
// output value kOpenJar, and the opener pays the jar. Without a full jar the
// button is hidden and the close button stands alone in the middle.

#include <string>

#include "engine/ui/Text.h"
#include "platform/PopupService.h"

namespace Lexiweave {

class ExtraWordsPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.ExtraWordsPopup"; }

    static constexpr const char* kOpenJar = "open_jar";
    enum Value : size_t { kWords = 0, kJarCount = 1, kJarCapacity = 2, kJarCoins = 3 };

    Engine::Handle<Engine::Text> wordsText;
    Engine::Handle<Engine::Text> jarText;
    Engine::Handle<Engine::SceneObject> openJarButton;
    Engine::Handle<Engine::SceneObject> closeButton;
    float closeAloneX = 0;   // the close button's x without the open-jar button
    float closeBesideX = 0;  // and beside it
    // Given by the scene: the sentence for a level without extra words, and
    // the jar's line from its count, a full jar's words and its coins.
    std::string noWordsCaption;
    std::string jarFormat = "{0}/{1} → +{2}";
    // A level can hold many extra words; past this many the oldest give way, after "… ".
    size_t mostWordsShown = 12;

    void OnShowing(const Platform::PopupValues& inData) override;
    void OnOpenJarClicked();
    void OnCloseClicked();
};

}  // namespace Lexiweave
