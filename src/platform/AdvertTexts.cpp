/*
 * Picks the overlay's words for a language code from three constant tables, which live until the
 * program ends, so a caller may keep the reference.
 */
#include "platform/AdvertTexts.h"

#include "engine/io/Device.h"

namespace Platform {

const AdvertTexts& AdvertTextsFor(int languageCode) {
    // Filled by position: the order must match the fields of AdvertTexts, or words land in the
    // wrong place.
    static const AdvertTexts ro{"Reclamă", "Reclamă cu recompensă", "Poți închide în ", "Apasă pentru a închide",
                                "Recompensa în ", "Recompensă primită! Apasă pentru a închide"};
    static const AdvertTexts en{"Advert", "Rewarded advert", "You can close it in ", "Tap to close", "Reward in ",
                                "Reward earned! Tap to close"};
    static const AdvertTexts es{"Anuncio", "Anuncio con recompensa", "Puedes cerrarlo en ", "Toca para cerrar",
                                "Recompensa en ", "¡Recompensa obtenida! Toca para cerrar"};
    if (languageCode == Engine::Device::Romanian) return ro;
    if (languageCode == Engine::Device::Spanish) return es;
    return en;
}

}  // namespace Platform
