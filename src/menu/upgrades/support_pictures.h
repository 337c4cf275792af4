#pragma once

#include "config/enums/objects.h"

namespace redoubt {

class View;

/// A little scene that shows what the time warper or the radar does. It fills its parent.
View SupportPicture(ObjectType type);

}  // namespace redoubt
