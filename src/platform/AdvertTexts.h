#pragma once
// The words of the simulated adverts' overlay, in Romanian, Spanish and
// English: the language of the game showing them, not the device's (the
// word game is Romanian on any device).

namespace Platform {

struct AdvertTexts {
    const char* interstitial;
    const char* rewarded;
    const char* closeIn;  // followed by the seconds left
    const char* tapToClose;
    const char* rewardIn;  // followed by the seconds left
    const char* rewardEarned;
};

// For an engine language code (Engine::Device); English for any language but Romanian and Spanish.
const AdvertTexts& AdvertTextsFor(int languageCode);

}  // namespace Platform
