#pragma once

#include "config/map_layout_config.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class Text;

/// One airway in the popup's list; the selected one lists its points. Its node is named "airway1", "airway2" ...
class ItemAircraftPathPresenter : public Component {
public:
    View Build();
    void SetData(int index, const GridPath& points);
    void SetPoints(const GridPath& points);

private:
    void Start() override;
    bool IsSelected() const;

    Ref<Button> btnSelect;
    Ref<Node> highLight, parentPoint;
    Ref<Text> txtIndex;
    int indexPath = 0;
};

/// One point of an airway; the selected one can be moved up and down. Its node is named "point0", "point1" ...
class ItemAircraftPointPresenter : public Component {
public:
    View Build();
    void SetData(int index, bool isFirstPoint, bool isLastPoint, Vec2i cell);

private:
    void MoveTo(int index);

    Ref<Button> btnUp, btnDown, btnSelect;
    Ref<Node> highLight;
    Ref<Text> txtIndex, txtCoord;
    int indexPoint = 0;
};

}  // namespace redoubt
