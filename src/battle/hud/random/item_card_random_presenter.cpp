/*
 * A card in a moving row: it takes on a kind, advances along a belt slot by slot, and turns a tap
 * into a swap, a selection or a deselection. SetData must come before any movement, since it gives
 * the belt its direction and the card its slot. From then on the owner of the row steps it and
 * decides whether it shows, while Update only refreshes the cooldown shadow. Which card is
 * selected is kept by the battle, so a tap writes there and the look follows through a
 * subscription.
 */
#include "battle/hud/random/item_card_random_presenter.h"

#include "battle/abilities/ability_manager.h"
#include "battle/hud/hud_look.h"
#include "battle/hud/random/layout_card_random_presenter.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// How far the selected card stands out of the row.
constexpr float selectedLift = 22;
/// Seconds that a card takes to come out of the dispenser.
constexpr float showUp = 0.2f;

// Null means that the card never cools: the kind has no ability row, or its row is of neither
// support type.
const Cooldown* CooldownOf(ObjectIndex kind) {
    const AbilityConfigItem* row = ConfigManager::GetConfig<AbilityConfig>().GetObj(kind);
    if (!row || (row->type != ObjectType::support_ability && row->type != ObjectType::spec_support_ability)) {
        return nullptr;
    }
    return AbilityManager::instance->GetCooldown(GetAbilityType(row->index));
}

}  // namespace

View ItemCardRandomPresenter::Build() {
    const View card = View().Add(Make<CardFace>().BIND(face).Pin(Anchor::Center),
                                 View().Size(0).BIND(pointTutorial).Pin(Anchor::Top, {0, -50}));
    return Pressable(card).BIND(btnSelect).Size(CardFace::size.x, CardFace::size.y).Pin(Anchor::Center);
}

void ItemCardRandomPresenter::SetData(ObjectIndex kind, int serial, bool isHorizontal, bool isFirstSpawn,
                                      bool isFromBox) {
    belt.isHor = isHorizontal;
    indexCard = serial;
    GetNode().name = "card" + std::to_string(serial);
    ChangeData(kind, isFromBox);
    // With 8 slots, numbered 0 to 7, a later card starts at 8, one place behind the last, and
    // counts down as it advances.
    indexPoint = isFirstSpawn ? 0 : LayoutCardRandomPresenter::Capacity();
    if (isFirstSpawn) RectOf(GetNode()).SetAnchoredPosition(belt.Slot(0));
}

void ItemCardRandomPresenter::ChangeData(ObjectIndex kind, bool isFromBox) {
    // Read before objectIndex is overwritten: a card still at none is being filled for the first
    // time and does not turn over.
    const bool isTurningOver = objectIndex != ObjectIndex::none;
    mirroring = {};
    objectIndex = kind;
    isSpawnFromRandom |= isFromBox;
    if (kind == ObjectIndex::card_mirror) {
        mirroring = RandomBattle().objectSelectPrev.Subscribe([this](ObjectIndex) { LoadInfoCard(); });
    } else {
        LoadInfoCard();
    }
    if (isTurningOver) {
        face->GetNode().SetLocalScale({0, 1.1f});
        TweenScale(face->GetNode(), 1, 0.25f).SetEase(Ease::OutBack);
    }
}

ObjectIndex ItemCardRandomPresenter::ShownKind() const {
    return objectIndex == ObjectIndex::card_mirror ? RandomBattle().objectSelectPrev.Get() : objectIndex;
}

void ItemCardRandomPresenter::LoadInfoCard() {
    face->Show(objectIndex, ShownKind(), isSpawnFromRandom);
    cooldown = CooldownOf(ShownKind());
}

void ItemCardRandomPresenter::Start() {
    // Compared by serial number, not by kind, so of two equal cards only the tapped one lights up.
    Subscribe(RandomBattle().indexCardSelect, [this](int selected) { ShowSelected(selected == indexCard); });
    Subscribe(btnSelect->onClick, [this] { OnTapped(); });
}

void ItemCardRandomPresenter::Update() {
    face->ShowCooldown(cooldown ? ShareLeft(*cooldown) : 0);
}

void ItemCardRandomPresenter::ShowSelected(bool selected) {
    face->ShowSelected(selected);
    // Only the face is lifted. Travel measures the card's own position, so moving that would
    // disturb its progress on the belt.
    TweenAnchoredPosition(RectOf(face->GetNode()), {0, selected ? selectedLift : 0}, 0.12f);
}

void ItemCardRandomPresenter::OnTapped() {
    CardHand& hand = RandomBattle();
    if (!Tutorial().IsCanPressCard(hand.GetIndexItemCard(*this))) return;
    // Swap mode is tested before the cooldown, so a card that is still cooling can be swapped
    // though not selected.
    if (hand.IsChangeCard.Get()) {
        hand.ChangeCard(indexCard);
    } else if (cooldown && cooldown->IsCooling()) {
        return;
    } else if (hand.indexCardSelect.Get() == indexCard) {
        hand.CancelCardSelect();
    } else {
        hand.SetCardSelect(ShownKind(), indexCard);
    }
    Tutorial().EndStepTutorial(true);
}

// A card ahead that moved this frame does not block, so a row closes up together. This relies on
// the front card being stepped first; otherwise its isRun would be that of the last frame.
bool ItemCardRandomPresenter::IsBlocked() const {
    const ItemCardRandomPresenter* ahead = RandomBattle().GetCard(indexPoint - 1, indexCard);
    return indexPoint == 0 || (ahead && !ahead->isRun);
}

void ItemCardRandomPresenter::Movement(float step, bool isCanRun) {
    if (isStopAnimFromRandomBox || indexPoint < 0) return;
    isRun = isCanRun && !IsBlocked();
    if (!isRun) return;
    RectTransform& rect = RectOf(GetNode());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + belt.Forward() * step);
    // At indexPoint 3 the card heads for slot 2 and takes that number once it is past it, so it
    // rests up to one step beyond. A call lowers the index by 1 at most, so a step must stay
    // shorter than the distance between slots.
    if (Travel() > belt.Travel(belt.Slot(indexPoint - 1))) --indexPoint;
}

float ItemCardRandomPresenter::Travel() const {
    return belt.Travel(RectOf(GetNode()).AnchoredPosition());
}

void ItemCardRandomPresenter::ShowOnBelt(bool hasRoom) {
    CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
    // blocksRaycasts doubles as the memory of the last state, so a fade starts once per change and
    // not on every frame.
    if (group.blocksRaycasts == hasRoom) return;
    group.blocksRaycasts = hasRoom;
    KillTweens(group);
    if (hasRoom) {
        TweenAlpha(group, 1, showUp);
    } else {
        group.alpha = 0;
    }
}

void ItemCardRandomPresenter::RunAnim(Vec2 target, std::function<void()> callback) {
    Node& card = GetNode();
    RectOf(card).Pin(Anchor::Center);
    card.SetLocalScale(1.7f);
    // Both tweens last durationAnim, so the card is down to its normal size just as it arrives.
    TweenScale(card, 1, durationAnim).SetEase(Ease::InQuad);
    TweenMove(card, target, durationAnim).OnComplete([this, callback] {
        callback();
        DespawnItem();
    });
}

void ItemCardRandomPresenter::DespawnItem() {
    KillTweens(GetNode());
    GetNode().Destroy();
}

Vec2 ItemCardRandomPresenter::GetPosItem() const {
    return face->IconPosition();
}

Vec2 ItemCardRandomPresenter::GetPosItemFromTutorial() const {
    return pointTutorial->Position();
}

}  // namespace redoubt
