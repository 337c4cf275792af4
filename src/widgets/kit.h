#pragma once

// All that a screen's source file needs to lay itself out: see docs/widgets.md. Headers include only what they name.

#include "engine/ui/canvas.h"
#include "framework/assets/asset_manager.h"
#include "framework/popup/popup_manager.h"
#include "framework/toast/toast_manager.h"
#include "widgets/kit/badges.h"
#include "widgets/kit/buttons.h"
#include "widgets/kit/dialog.h"
#include "widgets/kit/inputs.h"
#include "widgets/kit/screen.h"
#include "widgets/kit/surfaces.h"
