#pragma once

namespace redoubt {

/// Makes the tips' illustrations known by the names that the tip table gives as `resource`.
void RegisterTipPages();

}  // namespace redoubt
