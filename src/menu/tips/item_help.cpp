/*
 * Plays one help page as a timed loop. Showing it moves the shared finger into the page and sets
 * up step 0, and Update then moves on when the cooldown has run out. StartHelp lays out the
 * current step for both.
 */
#include "menu/tips/item_help.h"

#include "engine/core/time.h"
#include "menu/tips/book_views.h"
#include "menu/tips/diorama.h"
#include "widgets/overlays/finger.h"

namespace redoubt {

View ItemHelp::Build() {
    return BookPage(
        View().Add(page.scenery, View().BIND(parentPrefabOther), View().BIND(parentFinger)),
        Column(Gap::Tiny, Label("", TextStyle::Heading).Tint(Theme::gold).BIND(txtTile), Label("").BIND(txtDes))
            .Pack(Justify::Center));
}

void ItemHelp::SetData(const std::string& titleKey) {
    txtTile->SetKey(titleKey);
}

void ItemHelp::SetActive(bool isActive, Finger& hand) {
    // A page being hidden leaves before it touches the finger, so it can't take it from the page
    // shown in the same pass.
    GetNode().SetActive(isActive);
    if (!isActive) return;
    finger = hand;
    finger->GetNode().SetParent(*parentFinger, false);
    finger->SetActive(!page.items.empty());
    indexStep = 0;
    StartHelp();
}

void ItemHelp::Update() {
    if (page.items.empty()) return;
    if (cooldownNextStep.IsCooling()) return cooldownNextStep.ReduceCooldown(Time::DeltaTime());
    NestStep();
    StartHelp();
}

void ItemHelp::StartHelp() {
    if (page.items.empty()) return;
    const StepHelpObject& step = page.items[indexStep];
    // Steps add their props to the same node, so the last step's must go first or they would pile
    // up.
    parentPrefabOther->DestroyChildren();
    for (const View& thing : step.templateOther) thing.AddTo(*parentPrefabOther);
    txtDes->SetKey(step.keyLocalize);
    RectOf(finger->GetNode()).SetAnchoredPosition(Diorama::Offset(step.posFinger));
    cooldownNextStep.Restart();
}

}  // namespace redoubt
