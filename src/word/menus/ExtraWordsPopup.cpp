/*
 * Fills the extra-words popup from its positional input values and closes it again. OnShowing sets
 * the texts and button layout; the two click handlers act only while the popup is showing, and
 * only the jar button passes an output value.
 */
#include "word/menus/ExtraWordsPopup.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "platform/CaptionFormat.h"
#include "word/menus/PopupValueReader.h"

namespace Lexiweave {

void ExtraWordsPopup::OnShowing(const Platform::PopupValues& inData) {
    const PopupValueReader values(inData);
    static const std::vector<std::string> kNone;
    const std::vector<std::string>* found = values.Get<std::vector<std::string>>(kWords);
    // The static empty vector gives the reference something lasting to bind to when no list was
    // passed.
    const std::vector<std::string>& words = found ? *found : kNone;
    if (Engine::Text* text = wordsText.Get()) {
        std::string shown;
        // With 15 words and a limit of 12, `first` is 3. Comparing before subtracting keeps the
        // unsigned result from wrapping.
        const size_t first = words.size() > mostWordsShown ? words.size() - mostWordsShown : 0;
        if (first > 0) shown = "… ";
        for (size_t i = first; i < words.size(); ++i) shown += (i > first ? ", " : "") + words[i];
        text->SetText(words.empty() ? noWordsCaption : shown);
    }
    const int count = values.Int(kJarCount), capacity = values.Int(kJarCapacity), coins = values.Int(kJarCoins);
    if (Engine::Text* text = jarText.Get())
        text->SetText(Platform::FormatCaption(jarFormat, {std::to_string(count), std::to_string(capacity), std::to_string(coins)}));
    // Without the capacity test, 0 of 0 would count as full.
    const bool full = capacity > 0 && count >= capacity;
    if (Engine::SceneObject* open = openJarButton.Get()) open->SetActive(full);
    if (Engine::SceneObject* close = closeButton.Get()) {
        Engine::Vec2 at = close->Transform().AnchoredPosition();
        close->Transform().SetAnchoredPosition({full && openJarButton ? closeBesideX : closeAloneX, at.y});
    }
}

void ExtraWordsPopup::OnOpenJarClicked() {
    if (IsShowing()) Hide(false, {std::string(kOpenJar)});
}

void ExtraWordsPopup::OnCloseClicked() {
    if (IsShowing()) Hide(false);
}

}  // namespace Lexiweave
