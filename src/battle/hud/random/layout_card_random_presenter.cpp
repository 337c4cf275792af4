#include "battle/hud/random/layout_card_random_presenter.h"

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

/// Reference pixels, and pictures of the belt, in a second of game time.
constexpr float speedItem = 420;
constexpr float speedConvery = 0.35f;
/// No card comes closer than this to the one before it.
constexpr float smallestGap = 5;
/// A longer step could leave a card short of its slot, and with that a whole slot empty behind it.
constexpr float longestStep = 4;

constexpr float railWidth = 12;
constexpr float dispenserLength = 132;

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

GamePlayModeRandomManager& Battle() {
    return *Ref(GamePlayModeRandomManager::Running());
}

float ShareLeft(const Cooldown& cooldown) {
    return static_cast<float>(1 - cooldown.Progress());
}

View FilledBy(FillMethod method, const View& image) {
    return image.Then([method](Node& node) { node.Require<Image>().fillMethod = method; });
}

}  // namespace

View CooldownVeil() {
    const View veil = View().Background("ui/kit/veil", Theme::ink.WithAlpha(0.72f)).Fill({3, 3, 3, 6}).Untouchable();
    return FilledBy(FillMethod::BottomToTop, veil);
}

int LayoutCardRandomPresenter::Capacity() {
    return General().random_mode_max_card_spawn_in_deck_list();
}

View LayoutCardRandomPresenter::Build() {
    const View hint = Pill(Label("uitext_random_mode_change_card_hint")).Untouchable().BIND(txtChangeHint).Hidden();
    const View layout = belt.isHor ? Row(Gap::Small, Column(Gap::Tiny, sideButton, ChangeButton()), Track())
                                   : Column(Gap::Small, Row(Gap::Tiny, sideButton, ChangeButton()), Track());
    return layout.Padding({20, 16, 16, 20}).Background("ui/kit/panel").Add(hint.Pin(Anchor::Top, {0, 72}));
}

View LayoutCardRandomPresenter::Track() {
    const float length = belt.Pitch() * static_cast<float>(Capacity() + 1) + Belt::SPACING_ITEM_CARD;
    const float breadth = belt.CardBreadth() + 2 * railWidth;
    const View band = View([this, breadth](Node& node) {
        conveyorBelt = node.Add<Image>(Sprite("ui/picture/conveyor"), ImageMode::Tiled);
        conveyorBelt->pixelScale = breadth / conveyorBelt->GetSprite().Size().y;
    });
    const Vec2 frontCard = -belt.Forward() * (belt.CardLength() / 2 + Belt::SPACING_ITEM_CARD);
    const View cards = View().Size(0).BIND(parent);
    const View track =
        View().Add(band.Size(length, breadth).Pin(Anchor::Center).Rotated(belt.isHor ? 0 : -90),
                   cards.Pin(belt.isHor ? Anchor::Right : Anchor::Bottom, frontCard - belt.Slot(0)), Dispenser());
    return belt.isHor ? track.Size(length, breadth) : track.Size(breadth, length);
}

View LayoutCardRandomPresenter::Dispenser() {
    const View ring = FilledBy(FillMethod::Anticlockwise, Picture("ui/picture/deal_ring").BIND(progressSpawnCard));
    const View dial = View().Size(112).Add(Picture("ui/picture/deal_dial"), ring,
                                           Value({}, TextStyle::Title).BIND(txtCooldownSpawnCard));
    const View housing = View().Background("ui/picture/dispenser").Add(dial.Pin(Anchor::Center, {-3, 0}));
    const float breadth = belt.CardBreadth() + 2 * railWidth + 8;
    return belt.isHor ? housing.Size(dispenserLength + 8, breadth).Pin(Anchor::Left, {-4, 0})
                      : housing.Size(breadth, belt.CardLength() - 10).Pin(Anchor::Top, {0, 4});
}

View LayoutCardRandomPresenter::ChangeButton() {
    return TonedButton(Tone::blue, Glyph("swap", 68).BIND(imgChangeCard))
        .Padding({0, 2, 0, 14})
        .MinSize(0, 0)
        .Size(124, 109)
        .BIND(btnChangeCard)
        .Add(CooldownVeil().BIND(progressChangeCard));
}

void LayoutCardRandomPresenter::Start() {
    Subscribe(Battle().IsChangeCard, [this](bool isOn) { ShowChangeMode(isOn); });
    Subscribe(btnChangeCard->onClick, [this] { ToggleChangeMode(); });
}

void LayoutCardRandomPresenter::ToggleChangeMode() {
    if (!Tutorial().IsCanPressChangeCard() || !IsFinishCooldownCard()) return;
    Battle().IsChangeCard.Set(!Battle().IsChangeCard.Get());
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
    // Left on by the last run, the swap mode could not be switched off while the button cools down.
    Battle().IsChangeCard.Set(false);
    isInit = true;
    SpawnItemCard(true);
}

void LayoutCardRandomPresenter::Update() {
    if (!isInit) return;
    RunDealTimer();
    RunBelt();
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
    for (float way = speedItem * seconds; way > 0; way -= longestStep) MoveCards(std::min(way, longestStep));
}

void LayoutCardRandomPresenter::MoveCards(float step) {
    const ItemCardRandomPresenter* before = nullptr;
    for (const auto& card : Battle().itemCardRandomPresenters) {
        card->Movement(step, !before || before->Travel() - card->Travel() >= step + belt.CardLength() + smallestGap);
        before = card.Get();
    }
}

void LayoutCardRandomPresenter::SpawnItemCard(bool isFirstSpawn) {
    // Only a card that is dealt is drawn, so that waiting with a full deck does not move the battle's dice.
    if (std::ssize(Battle().itemCardRandomPresenters) + countItemCardAnim >= Capacity()) return;
    SpawnItemCard(Battle().RandomCard(indexCard, isFirstSpawn), isFirstSpawn, false);
    cooldownSpawmCard.Restart(General().GetTimeSpawnCard(Battle().waveCurrentRandom.Get()));
}

void LayoutCardRandomPresenter::SpawnItemCard(ObjectIndex kind, bool isFirstSpawn, bool isSpawnFromRandom) {
    Battle().AddCard(CreateCard(kind, isFirstSpawn, isSpawnFromRandom));
    ++indexCard;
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
    return GetPointMoveCardFromRandomBox(Battle().GetItemCard(index, false));
}

Vec2 LayoutCardRandomPresenter::GetPosCard(int index, bool isRandomBox) const {
    return Battle().GetPosItemCard(index, isRandomBox);
}

Vec2 LayoutCardRandomPresenter::GetPosCooldownSpawnCard() const {
    return progressSpawnCard->GetNode().Position();
}

Vec2 LayoutCardRandomPresenter::GetPosCooldownChange() const {
    return progressChangeCard->GetNode().Position();
}

}  // namespace redoubt
