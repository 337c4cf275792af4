/*
 * Joins the endless battle, the hand of cards and the ability stock into one object. Its overrides
 * of the battle's hooks deal gifts, clear the hand, and record and report results around the calls
 * to the endless base. A random box is paid for first and then dealt by a coroutine over several
 * frames, while isDealingBox blocks a second box and paidForDealtBox keeps the price. StartStage
 * reads both to refund a box that a restart interrupted. The count of boxes bought in the run sets
 * the next price.
 */
#include "battle/modes/random/game_play_mode_random_manager.h"

#include "battle/dialogs/popup_defeat.h"
#include "battle/dialogs/popup_select_attack_turret.h"
#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/modes/random/card_draws.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/general_config.h"
#include "config/tables/mission_configs.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/row_tools.h"
#include "engine/core/stream.h"
#include "framework/camera/camera_controller.h"
#include "framework/popup/popup_manager.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/statistic_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// Lifts the map clear of the conveyor while the tutorial holds the camera still.
constexpr float tutorialCameraY = -1.12F;
// The wait also precedes the first card, so a box of 5 cards takes 50 frames to deal.
constexpr int framesBetweenBoxCards = 10;

}  // namespace

// The cast gives null both when there is no battle and when the battle is of another mode.
GamePlayModeRandomManager* GamePlayModeRandomManager::Running() {
    return dynamic_cast<GamePlayModeRandomManager*>(instance.Get());
}

GamePlayModeRandomManager::GamePlayModeRandomManager()
    : GamePlayEndlessManager(GameModeType::random),
      CardHand(static_cast<GamePlayManager&>(*this)),
      AbilityStock(static_cast<BattleState&>(*this)) {}

void GamePlayModeRandomManager::Start() {
    GamePlayEndlessManager::Start();
    if (Tutorial().isProgressTutorial()) CameraController::instance->SetPosMainCamera(0, tutorialCameraY);
    WatchCardSelection();
    // Skip(1) drops the first value delivered, so only later ones can trigger an automatic
    // purchase.
    Subscribe(From(currency).Skip(1), [this](std::int64_t balance) { AutoPurchaseAbility(balance); });
}

void GamePlayModeRandomManager::StartStage() {
    amountBuyRandomBox = 0;
    // DealRandomBox clears the flag after its last card, so a flag that is still set here belongs
    // to a box of the previous run that was cut short. The refund has to come before the flag is
    // cleared.
    if (isDealingBox) RefundRandomBox();
    isDealingBox = false;
    ResetAbility();
    DiscardCards();
    GamePlayEndlessManager::StartStage();
    CancelCardSelect();
}

void GamePlayModeRandomManager::StartWave() {
    NotificationController::ShowNotiIncreaseIncreaseSpawnCard(GetWaveCurrent());
    SpawnSelectAtackTurret();
    GamePlayEndlessManager::StartWave();
}

void GamePlayModeRandomManager::SpawnSelectAtackTurret() {
    const int period =
        ConfigManager::GetConfig<GeneralConfig>().random_mode_display_card_popup_after_clear_wave_number();
    // A period of 0 turns the gifts off, and testing it first also avoids a division by zero. With
    // a period of 5, waves 5, 10 and 15 bring a gift.
    if (period == 0 || GetWaveCurrent() % period != 0) return;
    const ObjectIndex gift = CardDraws::Gift();
    // The gift's dialog holds the battle until it is tapped, which nobody does under auto-play.
    if (AutoPlay::isAutoPlay()) return SpawnCard(gift, false);
    PopupManager::OpenPopup<PopupSelectAttackTurret>().SetData(gift);
}

void GamePlayModeRandomManager::NextLoopWave() {
    // The report keeps a mark of its own in the saves.
    SaveAndPlayOn([this] { FirebaseController::instance->LogRandomWaveClearFirst(*stage, GetWaveCurrent()); });
    // Runs after the report, which must read GetWaveCurrent before the base can change it.
    GamePlayEndlessManager::NextLoopWave();
}

void GamePlayModeRandomManager::Defeat() {
    GamePlayEndlessManager::Defeat();
    PopupManager::OpenPopup<PopupDefeatRandom>().SetData(WavesCleared(), rewardGoldEndMode);
}

void GamePlayModeRandomManager::StatResurrect() {
    GamePlayEndlessManager::StatResurrect();
    FirebaseController::instance->LogRandomContinue(*stage, GetWaveCurrent(), GetAmountResurrect());
}

// A card and an ability are never both left selected by this call. With none the card stays, since
// dropping an ability is no reason to drop a card.
void GamePlayModeRandomManager::OnAbilitySelected(AbilityIndex ability) {
    if (ability != AbilityIndex::none) CancelCardSelect();
    GamePlayEndlessManager::OnAbilitySelected(ability);
}

// An ability can be aimed from the stock or through a selected ability card, so both are asked.
bool GamePlayModeRandomManager::IsAiming(AbilityIndex ability) const {
    return IsSelectAbility(ability) || SelectedCardAbility() == ability;
}

// The card is spent only after the base has handled the move, and a plain move of a tower costs no
// card.
void GamePlayModeRandomManager::CompleteMoveTower(Vec2 pos, Vec2i cell, bool isUseCard) {
    GamePlayEndlessManager::CompleteMoveTower(pos, cell, isUseCard);
    if (isUseCard) UseCard();
}

// Prices rise by a fixed step: 1000 for the first box, 2000 after one counted purchase, 3000 after
// two.
int GamePlayModeRandomManager::GetCurrencyBuyRandomBox() const {
    return Tutorial().isProgressTutorial() ? 0
                                           : COST_BUY_RANDOM_BOX_INIT + amountBuyRandomBox * COST_BUY_RANDOM_BOX_ADD;
}

bool GamePlayModeRandomManager::IsCanBuyRandomBox() const {
    return CurrencyController::GetCurrencyGold() >= GetCurrencyBuyRandomBox();
}

// The price does not depend on isFree, which only decides whether the box counts towards the next
// price.
Task<> GamePlayModeRandomManager::ActiveRandomBox(bool isFree) {
    // A second box bought while one is dealt would pass the check of the gold at the old price and then be charged at
    // the next one.
    if (isDealingBox) return {};
    // Paid before the deal, so that a box that cannot be saved deals nothing.
    const int price = GetCurrencyBuyRandomBox();
    // If this throws, isDealingBox is still false, so a later attempt is not blocked.
    SpendGold(price);
    isDealingBox = true;
    // Kept because StartStage zeroes amountBuyRandomBox before it refunds. A third box costs 3000,
    // but its price worked out again at that point would be 1000.
    paidForDealtBox = price;
    return DealRandomBox(isFree);
}

Task<> GamePlayModeRandomManager::DealRandomBox(bool isFree) {
    const int cards = ConfigManager::GetConfig<GeneralConfig>().random_mode_max_card_spawn_in_deck_list();
    UIGameplayRandomView::Get().AddAmountSpawnItemAnim(cards);
    for (int position = 0; position < cards; ++position) {
        // The token ties the wait to the current run, so a restart ends the deal here and nothing
        // below is reached.
        co_await DelayFrames(framesBetweenBoxCards, RunToken());
        SpawnCardFromRandomBox(CardDraws::FromBox(), position);
    }
    // From here on a restart refunds nothing, as the whole box has been dealt.
    isDealingBox = false;

    // Raised before the report below, which therefore includes this box: the first paid one is
    // reported as 1.
    if (!isFree) ++amountBuyRandomBox;
    const auto* box = ConfigManager::GetConfig<RandomModeItemConfig>().GetObj(ObjectIndex::random_box);
    UIGameplayRandomView::Get().ResetCooldownRandomBox(Required(box, "the random box has no row").GetCooldownTime());
    FirebaseController::instance->LogRandomBoxBuy(*stage, GetWaveCurrent(), amountBuyRandomBox);
}

void GamePlayModeRandomManager::RefundRandomBox() {
    // Taking the price out of the field keeps one box from being refunded twice. A price of 2000
    // lowers the gold_used statistic by 2000 and raises the gold by 2000.
    const int price = std::exchange(paidForDealtBox, 0);
    // What cannot be saved now stays in memory for the next save that works.
    SaveAndPlayOn([price] { StatisticController::AddStatistic(StatisticType::gold_used, -price); });
    SaveAndPlayOn([price] { CurrencyController::AddCurrencyGold(price); });
}

void GamePlayModeRandomManager::SaveWaveClear(bool isVictory) {
    StageController::SetWaveRandomMode(isVictory ? GetWaveCurrent() : WavesCleared());
}

void GamePlayModeRandomManager::RecordRunEnd() {
    // The run is recorded first, so that the missions are judged by a best wave that includes it.
    SaveAndPlayOn([this] { RecordRun(); });
    // All of them or none, so that a reward that cannot be saved is neither lost nor paid twice: the next end of a run
    // grants it.
    PlayerModelManager::instance->SaveTogether(ClaimReachedWaveMissions);
}

void GamePlayModeRandomManager::ClaimReachedWaveMissions() {
    for (const MissionRandomModeConfigItem& row : ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems) {
        // Claimed rows are passed over, which lets this run at every end of a run without granting
        // a reward again.
        if (!MissionController::IsCanClaimRandomMission(row) ||
            MissionController::GetClaimRandomMission(row.index, true).Get())
            continue;
        RewardController::AddItem(row.free_reward_item, row.free_reward_item_count);
        MissionController::ClaimRandomModeMission(row.index, true);
    }
}

void GamePlayModeRandomManager::LogRamdomResult(std::string_view play_result) {
    FirebaseController::instance->LogRandomResult(GetWaveCurrent(), GetAmountResurrect(), amountBuyRandomBox,
                                                  std::string(play_result));
    if (play_result == "lose") LogDataFirebase(ResultPlayContentType::Lose);
    if (play_result == "draw") LogDataFirebase(ResultPlayContentType::Draw);
}

void GamePlayModeRandomManager::LogDataFirebase(ResultPlayContentType result) {
    // Reads the old flag and sets it in one step, so the first play is reported as no replay and
    // later ones as replays.
    const bool isReplay = std::exchange(GetPlayerModel<StatisticModel>().isRandomModePlayed, true);
    LogPlayEnd(result, StageController::GetWaveRandomComplete().Get(), isReplay);
}

std::string GamePlayModeRandomManager::SpawnLogHead(ObjectIndex unit) const {
    return fmt::format("Random Mode => waveCfg: {} - waveUI: {} - cycle: {} - unit: {} ({}) - ", waveCurrent.Get(),
                       GetWaveCurrent(), waves.amountLoopWave, EnumName(unit), waves.Appearances(unit));
}

}  // namespace redoubt
