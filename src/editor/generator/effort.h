#pragma once

#include <cstdint>

#include "engine/core/log.h"

namespace redoubt {

/// How much more work one request to the generator may do, counted roughly in cells looked at. Some settings can never
/// succeed, and one search through a tangle of paths can take for ever, so counting attempts would not be enough.
class Effort {
public:
    /// Throws once it is used up.
    void Spend(std::size_t cells) {
        left -= static_cast<std::int64_t>(cells);
        if (left < 0) Fail("found no layout: try fewer entries, other lengths or a larger map");
    }

private:
    std::int64_t left = 150'000'000;
};

}  // namespace redoubt
