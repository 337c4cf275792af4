#pragma once

#include <optional>
#include <string>

#include "engine/ui/pointer.h"
#include "framework/common/scene_singleton.h"
#include "framework/localization/localized_text.h"
#include "framework/view/view.h"

namespace redoubt {

struct TooltipTexts {
    std::string keyName;
    TextParams parsName;
    std::string keyDes;
    TextParams parsDes;
};

/// Shows a tooltip for as long as its node is held, once it has been given texts.
class ItemTooltipPresenter : public PointerHandler {
public:
    void SetInfo(TooltipTexts info) { texts = std::move(info); }

    bool OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    std::optional<TooltipTexts> texts;
};

class LayoutTooltipPresenter : public Component {
public:
    View Build();
    void OpenTooltip(const TooltipTexts& texts);
    void CloseTooltip() { GetNode().Destroy(); }

private:
    Ref<LocalizedText> txtName;
    Ref<LocalizedText> txtDes;
};

/// Shows one tooltip at a time, under its node.
class TooltipManager : public SceneSingleton<TooltipManager> {
public:
    /// Above that point of the screen.
    void OpenTooltip(Vec2 position, const TooltipTexts& texts);
    void CloseTooltip();

private:
    Ref<LayoutTooltipPresenter> tooltipOpening;
};

}  // namespace redoubt
