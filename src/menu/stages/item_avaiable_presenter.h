#pragma once

#include <vector>

#include "config/enums/objects.h"
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class View;
struct StageConfigItem;

/// Which levels of one kind of turret a stage allows.
class ItemAvaiablePresenter : public Component {
public:
    static constexpr int BEGIN_LEVEL = 1, MAX_LEVEL = 3;

    explicit ItemAvaiablePresenter(ObjectType objType) : objType(objType) {}

    View Build();
    void SetData(const StageConfigItem& stage);

private:
    ObjectType objType;
    Ref<Image> imgTurret;
    std::vector<Ref<Node>> imgLvs;
};

}  // namespace redoubt
