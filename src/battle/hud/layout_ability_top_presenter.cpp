/*
 * Builds the ability bar and keeps it in step with the battle. Build picks the slots by
 * countsEveryAbility and records the counted ones in objectAbilityCountUIs; Start then goes
 * through that list and ties each item to its stock, its environment and its button. A press
 * passes the checks in OnAbilityPressed and ends as a selection in GamePlayManager, as a popup for
 * adding more, or as nothing. The folded state belongs to UIGameplayView, whose instance must
 * exist before Start.
 */
#include "battle/hud/layout_ability_top_presenter.h"

#include "battle/abilities/ability_manager.h"
#include "battle/hud/ability_face.h"
#include "battle/hud/hud_look.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "engine/core/enum_names.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

using enum AbilityIndex;

/// Each ground ability stands beside the twin that takes its place on an airway.
constexpr AbilityIndex cooledAbilities[] = {mine, sonic_strike, teleport};
// Counted in both forms of the bar, while the three above are counted only with
// countsEveryAbility.
constexpr AbilityIndex itemAbilities[] = {gas, emp_bomb, tetempest, barricade, balloon};

View Face(AbilityIndex ability) {
    return Make<AbilityFace>(ability, AbilityFace::Shape::Square);
}

View Slot(AbilityIndex ability, const View& face) {
    return View()
        .Background("ui/hud/slot")
        .Add(face)
        .Size(Theme::touchSize)
        .Name("bar_" + std::string(EnumName(ability)));
}

void OnAbilityPressed(AbilityIndex ability) {
    // Selecting asks the tutorial itself.
    if (IsRandomBattle() || AbilitySupply::RefuseIfLocked(ability)) return;
    // Tested before IsAbilityDirectActive, so an ability with no stock opens the popup whether or
    // not it could be selected from here.
    if (AbilitySupply::Count(ability) <= 0) return AbilityManager::ShowPopupAddAbility(ability).Forget();
    if (IsAbilityDirectActive(ability)) GamePlayManager::instance->SetAbilitySelect(ability);
}

}  // namespace

View LayoutAbilityTopPresenter::Build() {
    const auto counted = [this](AbilityIndex ability) { return CountedSlot(ability); };
    const Views leading = countsEveryAbility ? Each(cooledAbilities, counted) : CooldownSlots();
    const View slots = Row(Gap::Tiny, leading, Each(itemAbilities, counted))
                           .Padding({Gap::Small, 10, Gap::Small, 18})
                           .Background("ui/kit/panel");
    const View collapse = Pressable(Stack(Glyph("chevron_right", 44).BIND(imgCollapseAbility))
                                        .Padding({0, 0, 0, 12})
                                        .Background(TonedSprite("button", Tone::slate)));
    return Row(Gap::Tiny, slots.BIND(layoutExpandAbility), collapse.Size(Theme::touchSize).BIND(btnCollapseAbility))
        .AlignItems(Align::Start);
}

Views LayoutAbilityTopPresenter::CooldownSlots() {
    // AbilityIndex::mine is written in full because the member mine hides the enumerator of that
    // name inside this class; BIND(mine) means the member.
    return {Slot(AbilityIndex::mine, Face(AbilityIndex::mine)).BIND(mine),
            Slot(sonic_strike, Face(sonic_strike)).BIND(sonicStrike), Slot(teleport, Face(teleport))};
}

View LayoutAbilityTopPresenter::CountedSlot(AbilityIndex ability) {
    // The binding and the handlers in Connect refer to this element. A deque leaves its elements
    // in place when more are added at the end, where a vector could move them and break those
    // references.
    ObjectAbilityCountUI& item = objectAbilityCountUIs.emplace_back(ObjectAbilityCountUI{ability});
    return Pressable(Slot(ability, Face(ability).Bind(item.face, "face"))).Bind(item.btnSelect, "btnSelect");
}

void LayoutAbilityTopPresenter::Start() {
    Observable<bool>& isCollapsed = UIGameplayView::instance->isCollapseAbility;
    Subscribe(btnCollapseAbility->onClick, [&isCollapsed] { isCollapsed.Set(!isCollapsed.Get()); });
    Subscribe(isCollapsed, [this](bool collapsed) {
        layoutExpandAbility->SetActive(!collapsed);
        // A scale of -1 mirrors the chevron, so one glyph serves both states.
        imgCollapseAbility->SetLocalScale({collapsed ? -1.f : 1.f, 1});
    });
    // mine and sonicStrike are bound only by CooldownSlots, so with every ability counted this
    // handler would work on unbound references. Of the two, exactly one shows at a time; teleport
    // is left alone and fits both environments.
    if (!countsEveryAbility) {
        Subscribe(GamePlayManager::instance->isEnableAirRx, [this](bool isAir) {
            mine->SetActive(!isAir);
            sonicStrike->SetActive(isAir);
        });
    }
    for (const ObjectAbilityCountUI& item : objectAbilityCountUIs) Connect(item);
}

void LayoutAbilityTopPresenter::Connect(const ObjectAbilityCountUI& item) {
    const AbilityIndex ability = item.abilityType;
    Subscribe(AbilitySupply::Changes(ability), [&item, ability] {
        const bool isUsable = AbilitySupply::IsUsable(ability);
        item.face->ShowStock(AbilitySupply::Count(ability), isUsable);
        // An ability that is not usable shows no cooldown, even if some of it is in stock.
        item.face->showsCooldown = isUsable;
    });
    const AbilityConfigItem* row = ConfigManager::GetConfig<AbilityConfig>().GetObj(GetObjectIndex(ability));
    // An ability without a row, or with one that is not limited to one environment, stays visible
    // in both. For the others the two flags must agree: a ground ability has isForAir false, so it
    // shows while isAir is false and goes when the airway is switched on.
    if (row && row->IsOneEnv()) {
        Subscribe(GamePlayManager::instance->isEnableAirRx,
                  [&item, isForAir = row->IsAir()](bool isAir) { item.btnSelect->SetActive(isForAir == isAir); });
    }
    Subscribe(item.btnSelect->onClick, [ability] { OnAbilityPressed(ability); });
}

// The result points into the deque. It is null for an ability without a counted button, such as
// teleport when countsEveryAbility is false, so callers must test it.
const ObjectAbilityCountUI* LayoutAbilityTopPresenter::Find(AbilityIndex ability) const {
    const auto found = std::ranges::find(objectAbilityCountUIs, ability, &ObjectAbilityCountUI::abilityType);
    return found == objectAbilityCountUIs.end() ? nullptr : &*found;
}

Vec2 LayoutAbilityTopPresenter::GetPosAbility(AbilityIndex ability) const {
    const ObjectAbilityCountUI* item = Find(ability);
    return item ? item->btnSelect->GetNode().Position() : Vec2{1, 1};
}

Vec2 LayoutAbilityTopPresenter::GetPosBtnCollapseAbility() const {
    return btnCollapseAbility->GetNode().Position();
}

void LayoutAbilityTopPresenter::AnimAddAbility(AbilityIndex ability) {
    if (const ObjectAbilityCountUI* item = Find(ability)) Bump(item->btnSelect->GetNode());
}

}  // namespace redoubt
