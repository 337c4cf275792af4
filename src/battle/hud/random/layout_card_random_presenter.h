#pragma once

#include "battle/hud/random/belt.h"
#include "framework/common/cooldown.h"
#include "widgets/kit/theme.h"

namespace redoubt {

class Button;
class ItemCardRandomPresenter;
class Text;

/// The card conveyor: it deals on a timer while the deck has room, moves the cards along, and times the swap button.
/// The deck itself is the battle's `CardHand`. Everything here runs on game time.
class LayoutCardRandomPresenter : public Component {
public:
    /// The most cards that the timer deals, and the number of slots.
    static int Capacity();

    /// `sideButton` stands beside the swap button.
    explicit LayoutCardRandomPresenter(View sideButton = {}, bool isHor = true)
        : sideButton(std::move(sideButton)), belt{isHor} {}
    View Build();

    /// Starts both timers and deals the first card.
    void InitCooldown();
    /// Draws the next card, and deals it if there is room.
    void SpawnItemCard(bool isFirstSpawn);
    void SpawnItemCard(ObjectIndex kind, bool isFirstSpawn, bool isSpawnFromRandom);
    /// A card that is only to be looked at: it joins no deck.
    ItemCardRandomPresenter& SpawnItemCardAnim(ObjectIndex kind, bool isSpawnFromRandom);
    void ResetIndexCard() { indexCard = 0; }

    void UseChangedCard() { cooldownChangeCard.Restart(); }
    bool IsFinishCooldownCard() const { return cooldownChangeCard.IsFinished(); }

    /// Screen points. Without a card, one from the box flies to the deal timer.
    Vec2 GetPointMoveCardFromRandomBox(const ItemCardRandomPresenter* card) const;
    Vec2 GetPointMoveCardFromRandomBox(int index) const;
    Vec2 GetPosCard(int index, bool isRandomBox) const;
    Vec2 GetPosCooldownSpawnCard() const;
    Vec2 GetPosCooldownChange() const;

    /// Cards on their way from the box, which count towards the capacity.
    int countItemCardAnim = 0;

private:
    void Start() override;
    void Update() override;

    View Track();
    View Dispenser();
    /// Along the belt.
    float DispenserLength() const;

    ItemCardRandomPresenter& CreateCard(ObjectIndex kind, bool isFirstSpawn, bool isSpawnFromRandom);
    void ToggleChangeMode();
    void ShowChangeMode(bool isOn);
    void RunDealTimer();
    void RunBelt();
    void MoveCards(float step);
    void ShowCardsWithRoom();

    View sideButton;
    Belt belt;
    Ref<Node> parent, txtChangeHint;
    Ref<Image> progressSpawnCard, progressChangeCard, imgChangeCard, conveyorBelt;
    Ref<Text> txtCooldownSpawnCard;
    Ref<Button> btnChangeCard;
    /// The serial number of the next card.
    int indexCard = 0;
    Cooldown cooldownSpawmCard;
    Cooldown cooldownChangeCard;
    /// Nothing is dealt before the stage starts.
    bool isInit = false;
};

/// A button beside the conveyor. `veil` is bound to the shadow of its cooldown, whose fill is the share that remains.
View ConveyorButton(Tone tone, const View& face, Ref<Image>& veil);

}  // namespace redoubt
