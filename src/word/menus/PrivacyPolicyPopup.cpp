/*
 * Loads the policy text on the first showing, hands it to the scrolling panel and returns the
 * panel to its top on each showing.
 */
#include "word/menus/PrivacyPolicyPopup.h"

#include "engine/core/Log.h"
#include "engine/io/TextAsset.h"

namespace Lexiweave {

void PrivacyPolicyPopup::OnShowing(const Platform::PopupValues&) {
    if (!text_) {
        text_ = Engine::TextAsset(textAsset).Read();
        // An empty file counts as unreadable. The caption then takes its place in text_, so later
        // showings do not try the file again.
        if (!text_ || text_->empty()) {
            Engine::Log::Warning("[PrivacyPolicyPopup] The privacy policy " + textAsset + " cannot be read");
            text_ = missingCaption;
        }
    }
    if (ScrollingText* scroller = body.Get()) {
        if (scroller->Lines().empty()) scroller->SetContent(*text_);
        scroller->ScrollTo(0);
    }
}

void PrivacyPolicyPopup::OnCloseClicked() {
    if (IsShowing()) Hide(false);
}

}  // namespace Lexiweave
