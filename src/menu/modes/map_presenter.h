#pragma once

#include "config/enums/modes.h"
#include "engine/scene/component.h"
#include "menu/stages/map_picture.h"

namespace redoubt {

class Button;
class LocalizedText;
class View;

/// The preview of an endless mode's map, with the button that starts a run on it.
class MapPresenter : public Component {
public:
    /// Next week's map can be looked at, but not played.
    void CreateMap(GameModeType mode, int newStage, bool isNextWeek);
    /// The height that the map is fitted to, where room allows.
    virtual float GetHeightFirstImgMap() { return heightFirstImgMap; }

protected:
    explicit MapPresenter(const char* strScene) : strScene(strScene) {}

    void Start() override;
    virtual void PlayMode();
    virtual void SetupBeforeCreateMap() {}

    Ref<MapPicture> mapPicture;
    Ref<Button> btnStart;
    int stage = 0;
    float heightFirstImgMap = MapPicture::defaultHeight;

private:
    /// The picture asks its owner for the height before each fit.
    void LendHeightToPicture();

    const char* strScene;
};

class MapInfinitePresenter : public MapPresenter {
public:
    MapInfinitePresenter();

    /// `controls` stand at the left of the start button.
    View Build(const View& controls);

private:
    void Start() override;
    void SetupBeforeCreateMap() override;

    Ref<Button> btnNextWeek, btnPrevWeek;
    Ref<Node> objNotiNextWeek, objRelateNormal;
    Ref<LocalizedText> txtRelateNormal;
};

class MapRandomPresenter : public MapPresenter {
public:
    MapRandomPresenter();

    /// `energy` stands above the start button.
    View Build(const View& energy);
    /// The frame takes the height that the tab gives it, up to its design height, in the middle.
    void HandleUIMap();
    /// Less than the design height by as much as the frame is, on a short screen.
    float GetHeightFirstImgMap() override;

    /// The frame's design height: the picture's, and its rim.
    float heightFirstBorder = MapPicture::defaultHeight + 2 * MapFrame::rim;

private:
    void Start() override;
    void Update() override;
    void PlayMode() override;

    Ref<Button> btnShowMiniMap;
    /// The menu follows a new screen size only at the end of the frame in which the size is noticed.
    bool isResized = false;
};

}  // namespace redoubt
