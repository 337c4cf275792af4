/*
 * Builds an id by drawing one of 62 digits and letters for each place; a size of 0 or less gives
 * an empty string.
 */
#include "player/ports/analytics.h"

#include "engine/core/random.h"

namespace redoubt {

std::string GenerateLogID(int size) {
    constexpr std::string_view alphabet = "0123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";
    std::string id;
    for (int letter = 0; letter < size; ++letter) id += Random::Cosmetic().Pick(alphabet);
    return id;
}

}  // namespace redoubt
