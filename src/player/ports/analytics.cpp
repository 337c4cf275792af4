#include "player/ports/analytics.h"

#include "framework/utils/text.h"

namespace redoubt {

std::string GenerateLogID(int size) {
    return StaticUtils::RandomAnUID(size);
}

}  // namespace redoubt
