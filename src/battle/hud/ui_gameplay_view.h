#pragma once

#include <string>
#include <vector>

#include "config/enums/abilities.h"
#include "engine/core/observable.h"
#include "framework/common/scene_singleton.h"
#include "framework/localization/text_params.h"
#include "framework/view/view.h"

namespace redoubt {

class BannerWave;
class Image;
class LayoutAbilityTopPresenter;
class LayoutButtonPresenter;
class LocalizedText;
class RectTransform;
class Text;

/// The heads-up display of a battle: currency, base, wave, enemies left, the button group and the ability bar.
/// Each mode's view adds its own panels and fills in the hooks, which callers use without knowing the mode.
class UIGameplayView : public SceneSingleton<UIGameplayView> {
public:
    View Build();

    void SetTextWave(std::string key, TextParams pars);
    void SpawnBannerWave(std::string key, TextParams pars);
    void DestroyBannerWave();
    void SetActiveEnableAirButton(bool show);
    /// Opens the pause dialog.
    void ExitGamePlay();
    void InitTutorial();

    virtual void InitCooldown() {}
    virtual void StartCooldownInventory(float /*duration*/) {}
    virtual void SetRemainCooldownInventory(float /*remain*/) {}
    virtual void SetLockInventory() {}
    virtual void EndCooldownInventory() {}
    /// The abilities in the item bag.
    virtual std::vector<AbilityIndex> GetAbilityBottom() const { return {}; }
    virtual void SetActiveNotiUseBoosterAirway(bool /*show*/) {}

    /// Each is told before the dialog does its own work.
    virtual void PressBtnExitOnPausePopup() {}
    virtual void PressBtnRestartOnPausePopup() {}
    virtual void PressBtnQuitOnDefeatPopup() {}
    virtual void PressBtnRestartOnDefeatPopup() {}

    /// Screen points for the tutorial's pointers; `TutorialPort::POS_HIDE_FINGER` where the mode has no such button.
    virtual Vec2 GetPosBtnEnableAircraft() const;
    virtual Vec2 GetPosBtnInventory() const;
    virtual Vec2 GetPosBtnRandomBox() const;

    /// Moves a box in the world off every panel in turn, and gives its new centre.
    virtual Vec2 GetPosWithLayouts(Vec2 center, Vec2 halfSize) const;
    Vec2 GetPosWithLayoutInfo(Vec2 center, Vec2 halfSize) const;
    Vec2 GetPosWithLayoutBtn(Vec2 center, Vec2 halfSize) const;
    Vec2 GetPosWithLayoutAmountEmeny(Vec2 center, Vec2 halfSize) const;
    Vec2 GetPosWithLayoutAbility(Vec2 center, Vec2 halfSize) const;

    /// What each panel covers of the world. Without `isWorld` the centre is left in screen pixels.
    Rect GetLayoutInfo(bool isWorld) const;
    Rect GetLayoutBtnWithWorld() const;
    Rect GetLayoutAmountEmenyWithWorld() const;
    Rect GetLayoutAbilityWithWorld() const;

    /// Both outlast a restart of the stage.
    Observable<bool> isCollapseGroupBtn;
    Observable<bool> isCollapseAbility;

protected:
    /// The gap between a panel and the edge of the safe area.
    static constexpr float margin = 8;
    /// The same for the panels that lie along the map's sides and foot, where roads and bases come close.
    static constexpr float edgeMargin = 2;

    /// The mode's own panels, each pinned within the safe area.
    virtual Views BuildModePanels() { return {}; }
    /// Whether the ability bar shows a stock also for mine, teleport and sonic strike.
    virtual bool CountsEveryAbility() const { return false; }
    /// Overrides call this first.
    void Start() override;

    /// What a rectangle of the HUD covers of the world.
    static Rect InWorld(RectTransform& rect);

    Ref<LayoutAbilityTopPresenter> layoutAbilityTopPresenter;

private:
    View InfoPanel();
    View EnemiesPanel();
    void ShowBaseHp(int hp);

    Ref<Text> txtCurrency;
    Ref<LocalizedText> txtWave;
    Ref<Text> txtHpMainBase;
    Ref<RectTransform> layoutInfo;
    Ref<RectTransform> layoutAmountEnemy;
    Ref<LocalizedText> txtEnemyRemain;
    Ref<LayoutButtonPresenter> layoutButtonPresenter;
    Ref<Node> parent;
    Ref<BannerWave> bannerWave;
    Ref<Node> iconCurrency;
    Ref<Node> iconBase;
    Ref<Image> damageFlash;
    int shownHp = 0;
};

}  // namespace redoubt
