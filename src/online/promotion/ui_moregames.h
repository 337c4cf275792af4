#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Image;
class View;

void BuildMoreScene(Node& scene);

/// Goes on a button of the more-games page.
class MoreButton : public Component {
public:
    enum class MOREBUTTON_TYPE { GAME, MORE, START };

    explicit MoreButton(MOREBUTTON_TYPE type) : type(type) {}

    /// A game's tile; the other kinds are plain pictures.
    View Build();
    void OnClick() const;

    std::string packageInfo;
    Ref<Image> imgShadow, imgIcon, imgGotIt;

private:
    void Start() override;

    MOREBUTTON_TYPE type;
};

/// Twelve of the maker's other games. All its pictures are downloaded ones.
class UIMoregames : public Component {
public:
    View Build();
    /// False when the file is missing or no picture.
    static bool loadTextureFromFile(Image& image, const std::filesystem::path& file);

private:
    void OnEnable() override;
    void Update() override;

    Ref<Image> imgBg, imgClose, imgMore, imgStart;
    std::vector<Ref<MoreButton>> moreBtns;
};

/// Marks a picture that only guides whoever lays out or translates a page: the player never sees it.
class ImageTranslation : public Component {
    void Start() override { SetActive(false); }
};

}  // namespace redoubt
