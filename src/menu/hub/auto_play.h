#pragma once

#include "menu/hub/popup_mission_list.h"

namespace redoubt {

/// While the content validator plays by itself, enters the map after the one just played in that tab's mode, if any.
void ContinueAutoPlay(TabMenuType tab);

}  // namespace redoubt
