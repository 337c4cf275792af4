#pragma once

#include <span>

#include "config/tables/stage_config.h"
#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class Image;
class Text;

/// One item that a stage's first clear gives, with its count.
class FirstClearRewardPresenter : public Component {
public:
    View Build();
    void SetData(const StageConfigItem::FirstClearReward& reward);

private:
    Ref<Image> img;
    Ref<Text> txtAmount;
};

/// All of them, under a caption, in as many rows as its width makes them need.
class GroupFirstClearRewardPresenter : public Component {
public:
    View Build();
    void SetData(std::span<const StageConfigItem::FirstClearReward> rewards);

private:
    Ref<Node> parent;
};

}  // namespace redoubt
