#pragma once

#include <cstdint>
#include <span>

#include "config/tables/stage_config.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class ButtonWatchAds;
class GroupFirstClearRewardPresenter;
class Image;
class LocalizedText;
class Text;

/// A dialog whose closing leads back to the menu.
class VictoryDialog : public BasePopup {
protected:
    void OnClosePopup(bool isRunAnim) override;
};

/// Ends a won stage. It shows what has already been paid, and pays only the bonus that it offers.
class PopupVictory : public VictoryDialog {
public:
    View Build() override;
    void SetData(int earnedStars, std::int64_t reward, std::int64_t rewardBonus, bool isFirstClear,
                 std::span<const StageConfigItem::FirstClearReward> firstClearRewards);

private:
    void Start() override;
    void AfterRunAnim() override { EffectStar(amountStar); }
    View StarArc();
    View Earnings();
    void EffectStar(int count);
    void ShowTotal();
    void AskForBonus();
    void PayBonus(std::int64_t bonus, const std::string& logId);

    std::vector<Ref<Image>> stars;
    Ref<LocalizedText> txtReward;
    Ref<LocalizedText> txtBonus;
    Ref<LocalizedText> txtBonusAds;
    Ref<Text> txtCurrency;
    Ref<Button> btnWatchAds;
    Ref<Text> txtRewardAds;
    Ref<GroupFirstClearRewardPresenter> groupFirstClearReward;
    Ref<ButtonWatchAds> btnOk;
    /// The gold of this victory, as shown.
    float retLast = 0;
    int amountStar = 0;
};

class PopupVictoryInfinite : public VictoryDialog {
public:
    View Build() override;
    void SetData(int amountClearWave);

private:
    Ref<LocalizedText> txtClearWave;
};

class PopupVictoryRandom : public VictoryDialog {
public:
    View Build() override;
    void SetData() {}

private:
    Ref<LocalizedText> txtClearedWave;
    Ref<Text> txtReward;
};

}  // namespace redoubt
