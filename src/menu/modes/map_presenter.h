#pragma once

#include "config/enums/modes.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class LocalizedText;
class MapPicture;
class View;

/// The preview of an endless mode's map, with the button that starts a run on it.
class MapPresenter : public Component {
public:
    /// Next week's map can be looked at, but not played.
    void CreateMap(GameModeType mode, int newStage, bool isNextWeek);

protected:
    explicit MapPresenter(const char* strScene) : strScene(strScene) {}

    void Start() override;
    virtual void PlayMode();
    virtual void SetupBeforeCreateMap() {}

    Ref<MapPicture> mapPicture;
    Ref<Button> btnStart;
    int stage = 0;

private:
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

private:
    void PlayMode() override;
};

}  // namespace redoubt
