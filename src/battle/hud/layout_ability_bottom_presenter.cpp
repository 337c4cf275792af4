/*
 * Builds and runs a bag of four ability buttons that opens and closes step by step. isCollapse
 * drives it: the bag button toggles it, the start of a cooldown sets it, and the subscription in
 * Start turns its values into an opening or closing coroutine. The cooldown blocks the bag button
 * and is drawn over it by Update. Build must run before Start, because it fills the references
 * that the handlers use.
 */
#include "battle/hud/layout_ability_bottom_presenter.h"

#include "battle/hud/ability_face.h"
#include "battle/hud/hud_look.h"
#include "battle/modes/game_play_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// Seconds between two steps of the animations.
constexpr double durationOpenInventory = 0.005, durationCloseInventory = 0.005;

constexpr const char* srOpenBag = "ui/hud/bag_open";
constexpr const char* srCloseBag = "ui/icon/bag";

}  // namespace

View LayoutAbilityBottomPresenter::Build() {
    Views items;
    // Hidden at first, to agree with isCollapse, which begins as true.
    for (ObjAbility& item : btnAbility) items.push_back(ItemButton(item).Hidden());
    const View shade = Picture("ui/hud/shade_square").Fill({-2, -2, -2, 4}).BIND(progress).Then([this](Node&) {
        progress->fillMethod = FillMethod::Anticlockwise;
    });
    const View button = Stack(Icon(srCloseBag, 88).BIND(bag), shade)
                            .Padding({0, 0, 0, 12})
                            .Background(TonedSprite("button", Tone::amber));
    // The divider is gathered in lItemOtherAbility, so Contents makes it come and go with the
    // buttons.
    return Column(Gap::Tiny, View().Background("ui/kit/panel").Fill().Hidden().BIND(bgExpand), items,
                  Divider().Hidden().BIND(lItemOtherAbility), Pressable(button).Size(116).BIND(btnInventory))
        .Padding({Gap::Small, 16, Gap::Small, 14});
}

View LayoutAbilityBottomPresenter::ItemButton(ObjAbility& item) {
    const View face = Make<AbilityFace>(item.abilityType, AbilityFace::Shape::Square).Bind(item.face, "face");
    return Pressable(View().Background("ui/hud/slot").Add(Highlight().Bind(item.bgSelect, "bgSelect"), face))
        .Size(104)
        .Name("bag_" + std::string(EnumName(item.abilityType)))
        .Bind(item.btn, "btn");
}

void LayoutAbilityBottomPresenter::Start() {
    for (const ObjAbility& item : btnAbility) Connect(item);
    Subscribe(btnInventory->onClick, [this] { OnBagPressed(); });
    Subscribe(isCollapse, [this](bool closed) { (closed ? CloseInventory() : OpenInventory()).Forget(); });
}

void LayoutAbilityBottomPresenter::Connect(const ObjAbility& item) {
    GamePlayManager& battle = *GamePlayManager::instance;
    const AbilityIndex ability = item.abilityType;
    // All items share the bag's one cooldown, which is drawn over the bag button, so their faces
    // show none.
    item.face->showsCooldown = false;
    // The handlers keep a reference to item. It lives in the member array btnAbility, so it stays
    // in place as long as this component does.
    Subscribe(battle.abilitySelect,
              [&item](AbilityIndex selected) { item.bgSelect->SetActive(selected == item.abilityType); });
    Subscribe(item.btn->onClick, [&battle, ability] { battle.SetAbilitySelect(ability); });
    Subscribe(AbilitySupply::Changes(ability), [&item] {
        // Here an item counts as usable as soon as one is in stock; the top bar asks
        // AbilitySupply::IsUsable instead.
        const int count = AbilitySupply::Count(item.abilityType);
        item.face->ShowStock(count, count > 0);
    });
}

void LayoutAbilityBottomPresenter::OnBagPressed() {
    if (!Tutorial().IsCanPressInventory() || cooldownAllowPress.IsCooling()) return;
    // Done on opening as well as on closing, so a selection made earlier does not outlast a press
    // of the bag.
    GamePlayManager::instance->abilitySelect.Set(AbilityIndex::none);
    isCollapse.Set(!isCollapse.Get());
    Tutorial().EndStepTutorial(true);
}

// The shade is drawn before the cooldown is reduced, so it runs one frame behind. At a progress of
// 0.25 it covers 0.75 of the button.
void LayoutAbilityBottomPresenter::Update() {
    progress->fillAmount = ShareLeft(cooldownAllowPress);
    cooldownAllowPress.ReduceCooldownDefaultForGameplay();
}

void LayoutAbilityBottomPresenter::StartCooldownInventory(float duration) {
    cooldownAllowPress.Restart(duration);
    // Setting the flag, rather than calling CloseInventory, keeps the next press of the bag in
    // step with what is on screen.
    isCollapse.Set(true);
}

std::vector<Ref<Node>> LayoutAbilityBottomPresenter::Contents() const {
    std::vector<Ref<Node>> contents;
    for (const ObjAbility& item : btnAbility) contents.emplace_back(item.btn->GetNode());
    contents.insert(contents.end(), lItemOtherAbility.begin(), lItemOtherAbility.end());
    return contents;
}

Task<> LayoutAbilityBottomPresenter::OpenInventory() {
    // Raised before the first wait, so that GetPosBtnAbility holds back during the whole opening.
    isRunOpenInventory = true;
    bag->SetSprite(Sprite(srOpenBag));
    co_await Delay(durationOpenInventory);
    bgExpand->SetActive(true);
    // Contents returns a new vector, which the loop keeps alive across its waits. Four buttons and
    // one divider make five waits here and one before, so opening takes at least 6 * 0.005 = 0.03
    // seconds.
    for (const Ref<Node>& item : Contents()) {
        co_await Delay(durationOpenInventory);
        item->SetActive(true);
        Bump(*item, 1.12f);
    }
    isRunOpenInventory = false;
}

Task<> LayoutAbilityBottomPresenter::CloseInventory() {
    for (const Ref<Node>& item : Contents()) {
        item->SetActive(false);
        co_await Delay(durationCloseInventory);
    }
    // The background goes after the last item, so no button is left standing without it.
    bgExpand->SetActive(false);
    co_await Delay(durationOpenInventory);
    bag->SetSprite(Sprite(srCloseBag));
}

std::vector<AbilityIndex> LayoutAbilityBottomPresenter::GetAbilityBottom() const {
    std::vector<AbilityIndex> abilities;
    for (const ObjAbility& item : btnAbility) abilities.push_back(item.abilityType);
    return abilities;
}

Vec2 LayoutAbilityBottomPresenter::GetPosBtnInventory() const {
    return btnInventory->GetNode().Position();
}

Task<Vec2> LayoutAbilityBottomPresenter::GetPosBtnAbility(AbilityIndex ability) {
    co_await WaitUntil([this] { return !isRunOpenInventory; });
    const auto item = std::ranges::find(btnAbility, ability, &ObjAbility::abilityType);
    if (item == btnAbility.end()) Fail("The bag holds no {}", EnumName(ability));
    co_return item->btn->GetNode().Position();
}

}  // namespace redoubt
