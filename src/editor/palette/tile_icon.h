#pragma once

#include "config/enums/modes.h"
#include "framework/view/view.h"

namespace redoubt {

class Image;

/// A tile code as the map shows it: its picture and its mark, on the theme's ground. Blank at first.
class TileIcon : public Component {
public:
    View Build();
    void Show(MapTileTheme theme, int code);
    void Clear() { Show({}, 0); }
    bool HasSprite() const;

private:
    Ref<Image> imgGround, imgPicture, imgMark;
};

/// The icon of one code, in a dark square of that size.
View TileSlot(MapTileTheme theme, int code, float size);
/// The same square around any icon.
View TileSlot(const View& icon, float size);

}  // namespace redoubt
