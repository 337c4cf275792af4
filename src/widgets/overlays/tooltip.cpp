/*
 * Opens a tooltip when a node with texts is pressed and closes it on release. The presenter hands
 * its texts to the scene's TooltipManager, which builds a fresh panel each time and keeps a
 * reference to the open one.
 */
#include "widgets/overlays/tooltip.h"

#include "widgets/kit/surfaces.h"

namespace redoubt {

bool ItemTooltipPresenter::OnPointerDown(const PointerEvent&) {
    if (texts) TooltipManager::instance->OpenTooltip(GetRect().ScreenRect().Center(), *texts);
    return texts.has_value();
}

void ItemTooltipPresenter::OnPointerUp(const PointerEvent&) {
    // The manager may be gone by the time of the release, so it is tested first.
    if (texts && TooltipManager::instance) TooltipManager::instance->CloseTooltip();
}

View LayoutTooltipPresenter::Build() {
    return Panel(
               Column(Gap::Tiny, Label({}, TextStyle::Heading).Tint(Theme::gold).BIND(txtName), Label({}).BIND(txtDes)))
        .Width(560)
        .Pin(Anchor::Bottom);
}

void LayoutTooltipPresenter::OpenTooltip(const TooltipTexts& texts) {
    txtName->SetKeyAndParameters(texts.keyName, texts.parsName);
    txtDes->SetKeyAndParameters(texts.keyDes, texts.parsDes);
}

void TooltipManager::OpenTooltip(Vec2 position, const TooltipTexts& texts) {
    CloseTooltip();
    tooltipOpening = AddItem<LayoutTooltipPresenter>(GetNode());
    tooltipOpening->GetNode().SetPosition(position);
    tooltipOpening->OpenTooltip(texts);
}

void TooltipManager::CloseTooltip() {
    // The reference is emptied before the panel is destroyed, so a second call does nothing.
    if (const auto panel = std::exchange(tooltipOpening, nullptr)) panel->CloseTooltip();
}

}  // namespace redoubt
