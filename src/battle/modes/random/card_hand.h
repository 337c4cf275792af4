#pragma once

#include <span>
#include <vector>

#include "config/enums/abilities.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/observable.h"

namespace redoubt {

class GamePlayManager;
class ItemCardRandomPresenter;
class TowerObject;

/// The random mode's cards: those on the conveyor, the one that is selected, and what playing it does.
/// A card is named by its `indexCard`, which counts up through a run; `indexPoint` is its slot on the conveyor.
class CardHand {
public:
    explicit CardHand(GamePlayManager& battle) : battle(battle) {}

    /// What the next card is. `isFirstSpawn` is the one dealt as the stage starts.
    ObjectIndex RandomCard(int indexCard, bool isFirstSpawn) const;
    /// Asks the conveyor for a card, which it then reports with `AddCard`.
    void SpawnCard(ObjectIndex card, bool isSpawnFromRandomBox);
    void SpawnCardFromRandomBox(ObjectIndex card, int indexCardChanged);
    void AddCard(ItemCardRandomPresenter& card);
    void RemoveCard(int indexCard);
    void RemoveCard(ItemCardRandomPresenter& card);
    /// Swaps a card for one of another kind, and ends the swap mode.
    void ChangeCard(int indexCard);

    /// Another card than `indexCard` in that slot, or null.
    ItemCardRandomPresenter* GetCard(int indexPoint, int indexCard) const;
    /// The card at that place in the list, or with `isRandomBox` the first that came from a box. Null without one.
    ItemCardRandomPresenter* GetItemCard(int index, bool isRandomBox) const;
    /// -1 for a card that is not listed.
    int GetIndexItemCard(const ItemCardRandomPresenter& card) const;
    /// Where the tutorial points at `GetItemCard`; off the screen without one.
    Vec2 GetPosItemCard(int index, bool isRandomBox) const;

    /// A mirror card is selected as what it stands for.
    void SetCardSelect(ObjectIndex card, int indexCard);
    void CancelCardSelect() { SetCardSelect(ObjectIndex::none, -1); }
    bool IsIncreaseDmg() const { return cardSelectRx.Get() == ObjectIndex::card_increase_damage; }
    bool IsSelectLifeTimeCard() const { return cardSelectRx.Get() == ObjectIndex::card_recover_life_time; }
    bool IsSelectUpgradeCard() const { return cardSelectRx.Get() == ObjectIndex::card_upgrade_turret; }

    /// Takes the selected card, if there is one, off the conveyor.
    void UseCard();
    /// Each plays the selected card if it suits that target, and returns whether it did.
    bool ActiceCardOnTurret(std::span<const Ref<TowerObject>> turrets);
    bool ActiveCardOnEmptyGround(Vec2i cell, Vec2 pos);
    bool ActiveAbilityOnObstacle(Vec2i cell, Vec2 pos);
    bool ActiveAbilityOnGround(Vec2 pos);
    bool ActiveAbilityOnAirway(Vec2 pos);

    /// In the order in which they were added.
    std::vector<Ref<ItemCardRandomPresenter>> itemCardRandomPresenters;
    Observable<ObjectIndex> cardSelectRx{ObjectIndex::none};
    Observable<int> indexCardSelect{-1};
    /// What a mirror card stands for: the last card played.
    Observable<ObjectIndex> objectSelectPrev{ObjectIndex::none};
    /// The swap mode: the next card that is tapped is swapped instead of selected.
    Observable<bool> IsChangeCard;

protected:
    /// From now on the highlights and the air switch follow the selection.
    void WatchCardSelection();
    void DiscardCards();
    /// `none` unless the selected card is an ability.
    AbilityIndex SelectedCardAbility() const { return GetAbilityType(cardSelectRx.Get()); }

private:
    ItemCardRandomPresenter* FindCard(int indexCard) const;
    void AppearHighlight(ObjectIndex card);
    void OnAirSwitched(bool isAir);
    bool ApplyTurretCard(std::span<const Ref<TowerObject>> turrets);
    bool UseCardIf(bool applied);

    GamePlayManager& battle;
};

}  // namespace redoubt
