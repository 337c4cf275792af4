#include "engine/core/global.h"

#include <vector>

namespace redoubt {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::AddGlobalReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetGlobals() {
    // By index: a destructor may be the first to reach a function's own Global, which then joins the list.
    for (std::size_t i = 0; i < Resets().size(); ++i) std::function(Resets()[i])();
}

}  // namespace redoubt
