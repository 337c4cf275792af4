#include "battle/hud/random/layout_card_random_presenter.h"

#include "battle/hud/hud_look.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/numbers.h"
#include "framework/common/time_controller.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// Reference pixels, and pictures of the belt, in a second of game time. The cards move once a frame, and a step
/// longer than the slack between two slots (`SPACING_ITEM_CARD` less `smallestGap`) could leave a card short of its
/// slot and the next one a slot further back; at triple speed this stays within it down to 36 frames a second.
constexpr float speedItem = 60;
constexpr float speedConvery = 0.35f;
/// No card comes closer than this to the one before it.
constexpr float smallestGap = 5;

/// Narrower than the cards that stand on it, so that an empty slot hides little of the map.
constexpr float bandBreadth = 112;
constexpr float dispenserLength = 132;
/// How far the dispenser's housing stands out past its end of the belt.
constexpr float housingOverhang = 4;

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

View FilledBy(FillMethod method, const View& image) {
    return image.Then([method](Node& node) { node.Require<Image>().fillMethod = method; });
}

}  // namespace

View ConveyorButton(Tone tone, const View& face, Ref<Image>& veil) {
    const View shadow = View().Background("ui/kit/veil", Theme::ink.WithAlpha(0.72f)).Fill({3, 3, 3, 6}).Untouchable();
    return TonedButton(tone, face)
        .Padding({0, 0, 0, 14})
        .MinSize(0, 0)
        .Size(112, 98)
        .Add(FilledBy(FillMethod::BottomToTop, shadow).BIND(veil));
}

int LayoutCardRandomPresenter::Capacity() {
    return General().random_mode_max_card_spawn_in_deck_list();
}

View LayoutCardRandomPresenter::Build() {
    const View hint = Pill(Label("uitext_random_mode_change_card_hint")).Untouchable().BIND(txtChangeHint).Hidden();
    const View swap =
        ConveyorButton(Tone::blue, Glyph("swap", 62).BIND(imgChangeCard), progressChangeCard).BIND(btnChangeCard);
    const View layout = belt.isHor ? Row(Gap::Tiny, Column(2, sideButton, swap), Track())
                                   : Column(Gap::Tiny, Row(2, sideButton, swap), Track());
    return layout.Add(hint.Pin(Anchor::Top, {0, 92}));
}

float LayoutCardRandomPresenter::DispenserLength() const {
    return belt.isHor ? dispenserLength + 2 * housingOverhang : belt.CardLength() - 10;
}

View LayoutCardRandomPresenter::Track() {
    // The dispenser stands before the place where cards come in, not over it: a card that has just come, or that a
    // pause holds there, shows whole, and none lies half under the dial.
    const float length = belt.Pitch() * static_cast<float>(Capacity() + 1) + Belt::SPACING_ITEM_CARD +
                         DispenserLength() - housingOverhang;
    const float breadth = belt.CardBreadth();
    const Vec2 toFootOfCards{0, belt.isHor ? (bandBreadth - breadth) / 2 : 0};
    const View band = View([this](Node& node) {
        conveyorBelt = node.Add<Image>(Sprite("ui/picture/conveyor"), ImageMode::Tiled);
        conveyorBelt->pixelScale = bandBreadth / conveyorBelt->GetSprite().Size().y;
    });
    const Vec2 frontCard = -belt.Forward() * (belt.CardLength() / 2 + Belt::SPACING_ITEM_CARD);
    const View cards = View().Size(0).BIND(parent);
    const View track =
        View().Add(band.Size(length, bandBreadth).Pin(Anchor::Center, toFootOfCards).Rotated(belt.isHor ? 0 : -90),
                   cards.Pin(belt.isHor ? Anchor::Right : Anchor::Bottom, frontCard - belt.Slot(0)), Dispenser());
    return belt.isHor ? track.Size(length, breadth) : track.Size(breadth, length);
}

View LayoutCardRandomPresenter::Dispenser() {
    const View ring = FilledBy(FillMethod::Anticlockwise, Picture("ui/picture/deal_ring").BIND(progressSpawnCard));
    const View dial = View().Size(104).Add(Picture("ui/picture/deal_dial"), ring,
                                           Value({}, TextStyle::Title).BIND(txtCooldownSpawnCard));
    const View housing = View().Background("ui/picture/dispenser").Add(dial.Pin(Anchor::Center, {-3, 0}));
    const float breadth = belt.CardBreadth() + 4;
    return belt.isHor ? housing.Size(DispenserLength(), breadth).Pin(Anchor::Left, {-housingOverhang, 0})
                      : housing.Size(breadth, DispenserLength()).Pin(Anchor::Top, {0, housingOverhang});
}

void LayoutCardRandomPresenter::Start() {
    Subscribe(RandomBattle().IsChangeCard, [this](bool isOn) { ShowChangeMode(isOn); });
    Subscribe(btnChangeCard->onClick, [this] { ToggleChangeMode(); });
}

void LayoutCardRandomPresenter::ToggleChangeMode() {
    if (!Tutorial().IsCanPressChangeCard() || !IsFinishCooldownCard()) return;
    RandomBattle().IsChangeCard.Set(!RandomBattle().IsChangeCard.Get());
    Tutorial().EndStepTutorial(true);
}

void LayoutCardRandomPresenter::ShowChangeMode(bool isOn) {
    imgChangeCard->SetSprite(Sprite(isOn ? "ui/glyph/close" : "ui/glyph/swap"));
    SetTone(*btnChangeCard, isOn ? Tone::red : Tone::blue);
    txtChangeHint->SetActive(isOn);
}

void LayoutCardRandomPresenter::InitCooldown() {
    cooldownSpawmCard.Restart(General().GetTimeSpawnCard(1));
    cooldownChangeCard.Restart(General().random_mode_change_card_cooldown_time());
    // Left on by the last run, the swap mode could not be switched off while the button cools down, and a lesson
    // that asks for a card to be played would see it swapped instead.
    RandomBattle().IsChangeCard.Set(false);
    isInit = true;
    SpawnItemCard(true);
}

void LayoutCardRandomPresenter::Update() {
    if (!isInit) return;
    RunDealTimer();
    RunBelt();
    ShowCardsWithRoom();
    progressChangeCard->fillAmount = ShareLeft(cooldownChangeCard);
    if (cooldownChangeCard.IsCooling()) cooldownChangeCard.ReduceCooldownDefaultForGameplay();
}

void LayoutCardRandomPresenter::RunDealTimer() {
    progressSpawnCard->fillAmount = ShareLeft(cooldownSpawmCard);
    txtCooldownSpawnCard->SetText(std::to_string(std::max(0, RoundToInt(cooldownSpawmCard.remain))));
    cooldownSpawmCard.ReduceCooldownDefaultForGameplay();
    if (cooldownSpawmCard.IsFinished()) SpawnItemCard(false);
}

void LayoutCardRandomPresenter::RunBelt() {
    const float seconds = TimeController::deltaTimeGame();
    conveyorBelt->uvScroll.x = std::fmod(conveyorBelt->uvScroll.x - speedConvery * seconds, 1.f);
    if (const float step = speedItem * seconds; step > 0) MoveCards(step);
}

void LayoutCardRandomPresenter::MoveCards(float step) {
    const ItemCardRandomPresenter* before = nullptr;
    for (const auto& card : RandomBattle().itemCardRandomPresenters) {
        card->Movement(step, !before || before->Travel() - card->Travel() >= step + belt.CardLength() + smallestGap);
        before = card.Get();
    }
}

void LayoutCardRandomPresenter::ShowCardsWithRoom() {
    // Every card comes in at the same place, and a box deals them there faster than they can leave it: each waits
    // until the one before it has gone a card and a gap on. Meanwhile it stays in the dispenser, out of sight, in
    // place of lying over that card; also while a pause holds them all there.
    const ItemCardRandomPresenter* before = nullptr;
    for (const auto& card : RandomBattle().itemCardRandomPresenters) {
        card->ShowOnBelt(!before || std::abs(before->Travel() - card->Travel()) >= belt.CardLength());
        before = card.Get();
    }
}

void LayoutCardRandomPresenter::SpawnItemCard(bool isFirstSpawn) {
    // Drawn on every try, also while the deck is full, so that a seed plays the same draws.
    const ObjectIndex kind = RandomBattle().RandomCard(indexCard, isFirstSpawn);
    if (std::ssize(RandomBattle().itemCardRandomPresenters) + countItemCardAnim >= Capacity()) return;
    SpawnItemCard(kind, isFirstSpawn, false);
    cooldownSpawmCard.Restart(General().GetTimeSpawnCard(RandomBattle().waveCurrentRandom.Get()));
}

void LayoutCardRandomPresenter::SpawnItemCard(ObjectIndex kind, bool isFirstSpawn, bool isSpawnFromRandom) {
    RandomBattle().AddCard(CreateCard(kind, isFirstSpawn, isSpawnFromRandom));
    ++indexCard;
    ShowCardsWithRoom();
}

ItemCardRandomPresenter& LayoutCardRandomPresenter::SpawnItemCardAnim(ObjectIndex kind, bool isSpawnFromRandom) {
    return CreateCard(kind, false, isSpawnFromRandom);
}

ItemCardRandomPresenter& LayoutCardRandomPresenter::CreateCard(ObjectIndex kind, bool isFirstSpawn,
                                                               bool isSpawnFromRandom) {
    auto& card = AddItem<ItemCardRandomPresenter>(*parent);
    RectOf(card.GetNode()).SetAnchoredPosition(belt.Slot(Capacity()));
    card.SetData(kind, indexCard, belt.isHor, isFirstSpawn, isSpawnFromRandom);
    return card;
}

Vec2 LayoutCardRandomPresenter::GetPointMoveCardFromRandomBox(const ItemCardRandomPresenter* card) const {
    return card ? card->GetPosItem() : GetPosCooldownSpawnCard();
}

Vec2 LayoutCardRandomPresenter::GetPointMoveCardFromRandomBox(int index) const {
    return GetPointMoveCardFromRandomBox(RandomBattle().GetItemCard(index, false));
}

Vec2 LayoutCardRandomPresenter::GetPosCard(int index, bool isRandomBox) const {
    return RandomBattle().GetPosItemCard(index, isRandomBox);
}

Vec2 LayoutCardRandomPresenter::GetPosCooldownSpawnCard() const {
    return progressSpawnCard->GetNode().Position();
}

Vec2 LayoutCardRandomPresenter::GetPosCooldownChange() const {
    return progressChangeCard->GetNode().Position();
}

}  // namespace redoubt
