#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/view/view.h"

namespace redoubt {

/// One item and its amount. A tap on an ability explains it.
class ItemRewardInfoPresenter : public Component {
public:
    explicit ItemRewardInfoPresenter(float size = 140) : size(size) {}

    View Build();
    /// "gold" or an ability's name.
    void SetData(const std::string& name, int amount);

private:
    void Start() override;
    void OpenInfo() const;

    float size;
    Ref<Image> img;
    Ref<Text> txtAmount;
    Ref<Button> btnInfo, btnItem;
    std::string index;
};

/// A centred grid of such items: `Make<GroupRewardInfoPresenter>(columns, itemSize)`.
class GroupRewardInfoPresenter : public Component {
public:
    explicit GroupRewardInfoPresenter(int columns = 5, float itemSize = 140) : columns(columns), itemSize(itemSize) {}

    View Build();
    void SetData(const OrderedMap<std::string, int>& rewards);

private:
    int columns;
    float itemSize;
};

}  // namespace redoubt
