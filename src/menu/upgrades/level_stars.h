#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Image;
class View;

/// Five stars for a level up to ten: the first five levels light them, and the next five turn them red.
class LevelStars : public Component {
public:
    explicit LevelStars(float size) : size(size) {}

    View Build();
    void SetLevel(int level);
    /// The same with one lit picture, tinted: white, or red from level 6, while lit, and black while not.
    void SetTints(int level);

private:
    float size;
    std::vector<Ref<Image>> stars;
};

}  // namespace redoubt
