/*
 * Shows an ability's icon, cooldown and stock inside a button, and answers whether the ability can
 * be used. The view from Build must exist before SetAbility or ShowStock is called, as it supplies
 * the elements that they write to. The cooldown is polled on each update, while the stock has to
 * be passed in by the owner, for which Changes gives the moments.
 */
#include "battle/hud/ability_face.h"

#include "battle/abilities/ability_manager.h"
#include "battle/hud/hud_look.h"
#include "engine/core/enum_names.h"
#include "engine/core/stream.h"
#include "framework/assets/asset_manager.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/condition_controller.h"
#include "widgets/kit.h"

namespace redoubt {

View AbilityFace::Build() {
    const bool isRound = shape == Shape::Round;
    const View shade = Picture(isRound ? "ui/hud/shade_round" : "ui/hud/shade_square").BIND(imgProgress);
    const View badge = Stack(Value({}, TextStyle::Small).TextSize(26).BIND(txtAmount))
                           .Padding({10, 0, 10, 3})
                           .Background("ui/hud/badge")
                           .MinSize(38, 36);
    return View()
        .Add(Picture().Fill(Insets::All(isRound ? 19 : 7)).BIND(icon), shade,
             badge.Pin(Anchor::BottomRight, {3, -3}).Hidden().BIND(objAmount))
        .Untouchable()
        .Then([this](Node&) {
            imgProgress->fillMethod = FillMethod::Anticlockwise;
            imgProgress->fillAmount = 0;
            // The icon is bound only now, so the ability given to the constructor is first shown
            // here.
            SetAbility(ability);
        });
}

void AbilityFace::SetAbility(AbilityIndex shown) {
    ability = shown;
    icon->SetSprite(AssetManager::LoadAbilityIcon(EnumName(ability)));
}

void AbilityFace::ShowStock(int count, bool isUsable) {
    // The badge starts hidden, and the first call reveals it, even for a count of 0.
    objAmount->SetActive(true);
    txtAmount->SetText(std::to_string(count));
    CanvasGroup& group = GetNode().Require<CanvasGroup>();
    group.grayscale = isUsable ? 0 : 1;
    group.alpha = isUsable ? 1 : 0.7f;
}

void AbilityFace::Update() {
    const Cooldown* cooldown = showsCooldown ? AbilityManager::instance->GetCooldown(ability) : nullptr;
    const float left = cooldown ? ShareLeft(*cooldown) : 0;
    // The exchange yields the previous fill, so the icon bumps once as the shade runs out: 0.02
    // followed by 0 bumps, 0 followed by 0 does not. Switching showsCooldown off in mid-cooldown
    // also counts as running out.
    if (std::exchange(imgProgress->fillAmount, left) > 0 && left == 0) Bump(icon->GetNode(), 1.3f);
}

namespace AbilitySupply {

int Count(AbilityIndex ability) {
    return AbilityController::GetCount(ability)->Get();
}

bool IsUsable(AbilityIndex ability) {
    return Count(ability) > 0 && ConditionController::IsPassItemCondition(GetObjectIndex(ability));
}

Stream<Unit> Changes(AbilityIndex ability) {
    const Observable<EncryptInt>& stock = *AbilityController::GetCount(ability);
    const auto condition = ConditionController::GetItemCondition(GetObjectIndex(ability));
    // An ability without a stage condition has only its stock to watch.
    return condition ? AnyOf(stock, *condition) : AnyOf(stock);
}

// Looks at the stage condition alone. An unlocked ability with none in stock gives false, so the
// caller has to check the count itself.
bool RefuseIfLocked(AbilityIndex ability) {
    const ObjectIndex item = GetObjectIndex(ability);
    if (ConditionController::IsPassItemCondition(item)) return false;
    ToastManager::DisplayToast("uitext_common_must_clear_stage", {ConditionController::GetValueCondition(item)});
    return true;
}

}  // namespace AbilitySupply

}  // namespace redoubt
