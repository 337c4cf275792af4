/*
 * Keeps the cards a player holds in a random-mode battle, and handles their choice, exchange and
 * use. SetCardSelect publishes the selection, and the handlers made in WatchCardSelection answer
 * by marking the places where the card can go. A tap then reaches one of the Active methods, which
 * tries the card there and spends it through UseCard if it took effect. The cards are listed in
 * the order they were added, but are looked up by their own indexCard, which is not their position
 * in the list.
 */
#include "battle/modes/random/card_hand.h"

#include <algorithm>

#include "battle/abilities/ability_manager.h"
#include "battle/field/other_object_manager.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/modes/game_play_manager.h"
#include "battle/modes/random/card_draws.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/row_tools.h"
#include "config/tables/turret_config.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

using Card = ItemCardRandomPresenter;

Card* FirstOf(const std::vector<Ref<Card>>& cards, auto matches) {
    const auto found = std::ranges::find_if(cards, [&](const Ref<Card>& card) { return matches(*card); });
    return found == cards.end() ? nullptr : found->Get();
}

/// Null for a card that is no ability.
const AbilityConfigItem* AbilityRowOf(ObjectIndex card) {
    return ConfigManager::GetConfig<AbilityConfig>().GetObj(card);
}

float BuffOf(ObjectIndex card, BuffType buff) {
    const auto& row =
        Required(ConfigManager::GetConfig<RandomModeItemConfig>().GetObj(card), "{} has no row", EnumName(card));
    return static_cast<float>(row.GetBuff(buff));
}

}  // namespace

// The sources are tried in order of priority: the tutorial's fixed card, the opening draw, the
// weights set by a cheat, and last the pool of the displayed wave.
ObjectIndex CardHand::RandomCard(int indexCard, bool isFirstSpawn) const {
    if (Tutorial().isProgressTutorial()) {
        if (const auto fixed = CardDraws::ForTutorial(indexCard)) return *fixed;
    }
    if (isFirstSpawn) return CardDraws::First();
    if (!battle.dictCheatRandomSpawnCard.empty()) return CardDraws::ByWeights(battle.dictCheatRandomSpawnCard);
    return CardDraws::ForWave(battle.GetWaveCurrent());
}

void CardHand::SpawnCard(ObjectIndex card, bool isSpawnFromRandomBox) {
    UIGameplayRandomView::Get().SpawnItemCard(card, isSpawnFromRandomBox);
}

void CardHand::SpawnCardFromRandomBox(ObjectIndex card, int indexCardChanged) {
    UIGameplayRandomView::Get().SpawnCardItemFromRandomBox(card, indexCardChanged);
}

void CardHand::AddCard(Card& card) {
    itemCardRandomPresenters.emplace_back(card);
}

void CardHand::RemoveCard(int indexCard) {
    if (Card* card = FindCard(indexCard)) RemoveCard(*card);
}

void CardHand::RemoveCard(Card& card) {
    card.DespawnItem();
    // Compared by address, so that a second card of the same kind stays in the hand.
    std::erase(itemCardRandomPresenters, &card);
}

void CardHand::DiscardCards() {
    while (!itemCardRandomPresenters.empty()) RemoveCard(*itemCardRandomPresenters.back());
    UIGameplayRandomView::Get().ResetIndexCard();
    // With no card played yet, a mirror card needs something to stand for, so a drawn kind fills
    // the place.
    objectSelectPrev.Set(CardDraws::Mirrored());
}

void CardHand::ChangeCard(int indexCard) {
    Card* card = FindCard(indexCard);
    // Returning here leaves the exchange mode on and unused; it is ended and charged only once a
    // card has really changed.
    if (!card) return;
    card->ChangeData(CardDraws::InExchangeFor(card->objectIndex, battle.GetWaveCurrent()), false);
    IsChangeCard.Set(false);
    UIGameplayRandomView::Get().UseChangedCard();
}

Card* CardHand::FindCard(int indexCard) const {
    return FirstOf(itemCardRandomPresenters, [=](const Card& card) { return card.indexCard == indexCard; });
}

// Finds another card at the same point; indexCard names the one to leave out.
Card* CardHand::GetCard(int indexPoint, int indexCard) const {
    return FirstOf(itemCardRandomPresenters,
                   [=](const Card& card) { return card.indexPoint == indexPoint && card.indexCard != indexCard; });
}

Card* CardHand::GetItemCard(int index, bool isRandomBox) const {
    if (isRandomBox) return FirstOf(itemCardRandomPresenters, [](const Card& card) { return card.isSpawnFromRandom; });
    // The index is a position in the list, and one outside it, negative included, gives null.
    // std::ssize is signed, which keeps the comparison with int correct.
    return 0 <= index && index < std::ssize(itemCardRandomPresenters) ? itemCardRandomPresenters[index].Get() : nullptr;
}

int CardHand::GetIndexItemCard(const Card& card) const {
    const auto found = std::find(itemCardRandomPresenters.begin(), itemCardRandomPresenters.end(), &card);
    return found == itemCardRandomPresenters.end() ? -1 : static_cast<int>(found - itemCardRandomPresenters.begin());
}

Vec2 CardHand::GetPosItemCard(int index, bool isRandomBox) const {
    const Card* card = GetItemCard(index, isRandomBox);
    // With no such card, the tutorial's finger goes to its hidden position.
    return card ? card->GetPosItemFromTutorial() : TutorialPort::POS_HIDE_FINGER;
}

void CardHand::SetCardSelect(ObjectIndex card, int indexCard) {
    // The index goes first, because setting cardSelectRx sets off the highlight, and its handlers
    // should already find the matching index.
    indexCardSelect.Set(indexCard);
    cardSelectRx.Set(card);
}

void CardHand::WatchCardSelection() {
    battle.Subscribe(IsChangeCard, [this](bool isSwapping) {
        if (isSwapping) CancelCardSelect();
    });
    battle.Subscribe(battle.isEnableAirRx, [this](bool isAir) { OnAirSwitched(isAir); });
    battle.Subscribe(cardSelectRx, [this](ObjectIndex card) { AppearHighlight(card); });
}

// An ability for one environment is dropped when the player switches to the other, and one that
// works in both is marked again for the new side. When AppearHighlight makes the switch itself,
// the side already matches, so nothing happens here and the two do not call each other endlessly.
void CardHand::OnAirSwitched(bool isAir) {
    const AbilityConfigItem* ability = AbilityRowOf(cardSelectRx.Get());
    if (!ability) return;
    if (!ability->IsOneEnv()) return AppearHighlight(cardSelectRx.Get());
    if (ability->IsAir() != isAir) CancelCardSelect();
}

void CardHand::AppearHighlight(ObjectIndex card) {
    OtherObjectManager::instance->DespawnAllItemSelect();
    battle.RemoveTowerObjMoveUnlessReturning();
    // Must precede the marking below: a change of abilitySelect runs OnAbilitySelected, which
    // removes all marks. Clearing the card selection leaves the chosen ability alone.
    if (card != ObjectIndex::none) battle.abilitySelect.Set(AbilityIndex::none);

    const AbilityConfigItem* ability = AbilityRowOf(card);
    if (ability && ability->IsOneEnv()) battle.isEnableAirRx.Set(ability->IsAir());
    // Read after the line above may have switched sides, so it reflects the side the card needs.
    // Airways get the HUD's notice instead of marks on the ground.
    const bool aimsAtAirways = ability && battle.isEnableAir();
    UIGameplayView::instance->SetActiveNotiUseBoosterAirway(aimsAtAirways);
    if (aimsAtAirways) return;
    if (ability) return GamePlayManager::SpawnItemSelectAbility(GetAbilityType(card));

    OtherObjectManager& marks = *OtherObjectManager::instance;
    switch (card) {
        case ObjectIndex::none: return;
        case ObjectIndex::card_recover_life_time:
        case ObjectIndex::card_upgrade_turret: return marks.SpawnItemSelectTurretNotLvMax();
        case ObjectIndex::card_increase_damage: return marks.SpawnItemSelectTurretAttackForIncreaseDmg();
        default: return marks.SpawnItemSelectEmptyGroud(true);
    }
}

void CardHand::UseCard() {
    // A negative index means no card is selected, and nothing is spent.
    if (indexCardSelect.Get() < 0) return;
    RemoveCard(indexCardSelect.Get());
    // The kind is remembered before CancelCardSelect clears the selection it is read from.
    objectSelectPrev.Set(cardSelectRx.Get());
    CancelCardSelect();
}

bool CardHand::UseCardIf(bool applied) {
    if (applied) UseCard();
    return applied;
}

bool CardHand::ActiceCardOnTurret(std::span<const Ref<TowerObject>> turrets) {
    if (SelectedCardAbility() != AbilityIndex::none) {
        // An ability card returns from here, so the tutorial step below is ended by turret cards
        // alone.
        return UseCardIf(AbilityManager::instance->ActiveAbilityOnTurret(SelectedCardAbility(), turrets, true));
    }
    if (!UseCardIf(ApplyTurretCard(turrets))) return false;
    Tutorial().EndStepTutorial(true);
    return true;
}

bool CardHand::ApplyTurretCard(std::span<const Ref<TowerObject>> turrets) {
    const ObjectIndex card = cardSelectRx.Get();
    // The span must not be empty. The first turret decides for the whole group: if it can take the
    // card, all of them get the effect, and if not, none does and the card stays in the hand.
    const TowerObject& first = *turrets.front();
    if (IsIncreaseDmg() && CanTakeDamageCard(first)) {
        for (const auto& turret : turrets) turret->AddBuffDmg(BuffOf(card, BuffType::increase_damage_add));
    } else if (IsSelectUpgradeCard() && !first.IsLevelMax()) {
        // Upgrade and life-time cards are both refused at the highest level, in line with the
        // marks that AppearHighlight sets for them.
        for (const auto& turret : turrets) turret->UpdateLevel();
    } else if (IsSelectLifeTimeCard() && !first.IsLevelMax()) {
        for (const auto& turret : turrets) turret->AddTimeLife(BuffOf(card, BuffType::recover_life_time));
    } else {
        return false;
    }
    return true;
}

bool CardHand::ActiveCardOnEmptyGround(Vec2i cell, Vec2 pos) {
    const TurretConfigItem* turret = ConfigManager::GetConfig<TurretConfig>().GetObj(cardSelectRx.Get());
    // A kind without a turret row is no turret, so the tap has no effect and the card is kept.
    if (!turret) return false;
    TowerManager::instance
        ->SpawnTurret(
            {.objectType = turret->type, .pos = pos, .posArray = cell, .levelTurret = GetLevelTower(turret->index)})
        .Forget();
    // Spent without waiting for the spawn task. It follows the spawn request because it clears the
    // selection that named the turret.
    UseCard();
    return true;
}

bool CardHand::ActiveAbilityOnObstacle(Vec2i cell, Vec2 pos) {
    // As on the ground and the airways below, the ability manager's answer decides: false keeps
    // the card selected for another try.
    return UseCardIf(AbilityManager::instance->ActiveAbilityOnObstacle(SelectedCardAbility(), cell, pos, true));
}

bool CardHand::ActiveAbilityOnGround(Vec2 pos) {
    return UseCardIf(AbilityManager::instance->ActiveAbilityOnGround(SelectedCardAbility(), pos, true));
}

bool CardHand::ActiveAbilityOnAirway(Vec2 pos) {
    return UseCardIf(AbilityManager::instance->ActiveAbilityOnAirway(SelectedCardAbility(), pos, true));
}

}  // namespace redoubt
