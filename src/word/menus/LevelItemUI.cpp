/*
 * Fills one entry of the level list and can be called again on the same entry for another level.
 * Setup saves the preview's authored layout once, through Initialize, then sets icons, caption,
 * letters and colour, and starts or stops the highlight. Preview layouts are chosen by letter
 * count, with the saved one as fallback.
 */
#include "word/menus/LevelItemUI.h"

#include "common/UIAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/Captions.h"
#include "platform/Utf8Letters.h"
#include "word/menus/LevelPreviewText.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

const std::string& LevelItemUI::DefaultLevelText() {
    static const std::string text = Platform::Caption("word.level");
    return text;
}

// Must run before Setup first changes the preview; later, the values read here could be those of a
// letter-count setting instead of the authored ones.
void LevelItemUI::Initialize() {
    if (LevelPreviewText* preview = levelPreview.Get()) {
        defaultRadius = preview->Radius();
        defaultFontSize = preview->FontSize();
        defaultYPos = preview->Transform().AnchoredPosition().y;
    }
    initialized = true;
}

std::optional<LevelPreviewSetting> LevelItemUI::GetLevelPreviewSetting(int letterCount) const {
    // If two settings share a letter count, the first wins.
    for (const LevelPreviewSetting& s : letterPreviewSettings)
        if (s.letterCount == letterCount) return s;
    return std::nullopt;
}

void LevelItemUI::Setup(LevelData& levelData, Engine::Color packColor, bool isLocked, bool isCompleted) {
    if (!initialized) Initialize();
    if (Engine::SceneObject* lock = lockedIndicator.Get()) lock->SetActive(isLocked);
    if (Engine::SceneObject* mark = completedIndicator.Get()) mark->SetActive(isCompleted);
    LevelPreviewText* preview = levelPreview.Get();
    if (preview) preview->Owner().SetActive(!isLocked);
    if (Engine::Button* button = UIButton()) button->SetInteractable(!isLocked);
    if (Engine::Text* caption = displayNameText.Get()) {
        const std::string number = std::to_string(levelData.GameLevelNumber);
        caption->SetText(levelText.empty() ? number : levelText + " " + number);
    }
    if (preview && !isLocked) {  // a locked entry hides its letters: its file is not read for them
        const std::string& letters = levelData.Letters();
        preview->SetText(letters);
        // Counts letters, not bytes: "JOACĂ" has 5 letters but takes 6 bytes in UTF-8.
        std::optional<LevelPreviewSetting> s = GetLevelPreviewSetting(int(Platform::Utf8::Length(letters)));
        // Each value falls back to its default, so a reused entry drops the layout of its previous
        // level.
        preview->SetRadius(s ? s->radius : defaultRadius);
        preview->SetFontSize(s ? s->fontSize : defaultFontSize);
        Engine::RectTransform& t = preview->Transform();
        t.SetAnchoredPosition({t.AnchoredPosition().x, s ? s->yPos : defaultYPos});
    }
    for (auto& g : coloredGraphics)
        if (g) g->SetColor(packColor);
    if (!isLocked && !isCompleted) {
        UIAnimation::PlayAllById(Owner(), currentLevelAnimationId);
    } else {
        UIAnimation::StopAllById(Owner(), currentLevelAnimationId);
        Transform().SetLocalScale({1, 1, 1});
    }
}

}  // namespace Lexiweave
