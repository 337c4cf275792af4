/*
 * Makes groups of buttons act as a choice of one. A press goes through OnButton to the observable
 * index, and the subscription made in SetupListItems passes the new index to SelectTab, which
 * updates the visuals; setting the index from code takes the same last step. MultiTabPresenter
 * tests a tab's lock in OnButton, before the index changes.
 */
#include "widgets/tabs/tab_groups.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/tween/tween.h"
#include "framework/toast/toast_manager.h"
#include "player/controllers/notification_controller.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

constexpr float bumpTime = 0.075f;

// The order is kept, and null buttons with it, so a position in the result is also the tab's
// index.
template <class Item>
std::vector<Ref<Button>> ButtonsOf(const std::vector<Item>& items) {
    std::vector<Ref<Button>> buttons;
    for (const Item& item : items) buttons.push_back(item.btnSelect);
    return buttons;
}

// Tweens already on the node are stopped first, or two of them would drive its scale at once. The
// node grows to the peak, then settles at the rest scale.
void Bump(Node& node, float peak, float rest = 1, float settleTime = bumpTime) {
    KillTweens(node);
    Sequence(node)
        .Append(TweenScale(node, peak, bumpTime))
        .Append(TweenScale(node, rest, settleTime).SetEase(Ease::OutBack));
}

// The result is false in every case, so that a check can read "condition || Refuse(...)": the
// sound and toast come only when the condition fails.
bool Refuse(const std::string& key, const TextParams& parameters = {}) {
    AudioController::PlaySound(AudioKey::denied);
    ToastManager::DisplayToast(key, parameters);
    return false;
}

/// Where a node is if no ancestor is scaled, as one is while a dialog opens.
Vec2 UnscaledPosition(const Node& node) {
    // Local positions are added up to the root: a node at (10, 0) in a parent at (100, 50) gives
    // (110, 50), whatever the parent's scale.
    return node.LocalPosition() + (node.Parent() ? UnscaledPosition(*node.Parent()) : Vec2{});
}

}  // namespace

void ButtonGroup::SetupListItems() {
    const std::vector<Ref<Button>> buttons = Buttons();
    // The empty test comes first, so a call made before the items are filled in does not use up
    // the single run.
    if (buttons.empty() || std::exchange(isInit, true)) return;

    Subscribe(indexRx, [this](int index) { SelectTab(index); });
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // A missing button still takes up its index, so the ones after it keep theirs.
        if (!buttons[index]) continue;
        // Listeners added to a button before this point are dropped; any that must stay have to be
        // added after the setup.
        buttons[index]->onClick.RemoveAllListeners();
        Subscribe(buttons[index]->onClick, [this, index] { OnButton(index); });
    }
}

std::vector<Ref<Button>> MultiTabPresenter::Buttons() const {
    return ButtonsOf(lItems);
}

void MultiTabPresenter::SelectTab(int index) {
    for (int i = 0; i < std::ssize(lItems); ++i) {
        const MultiTabItemCfg& tab = lItems[i];
        if (!tab.tabSelect) continue;
        tab.tabSelect->SetActive(i == index);
        if (tab.objSelect) tab.objSelect->SetActive(i == index);
        if (i != index) continue;
        // The content is told only after it has been activated, and only the chosen tab's content
        // is told.
        tab.tabSelect->SetData();
        if (tab.btnSelect) Bump(tab.btnSelect->GetNode(), 1.05f);
    }
}

void MultiTabPresenter::OnButton(int index) {
    const BtnLockType lock = lItems[index].btnLock;
    // A refused press stops here, with the index and the shown tab unchanged.
    if (IsCanPress(lock)) OnClickTab(index, lock, true);
}

void MultiTabPresenter::OnClickTab(int index, BtnLockType btnLock, bool isChangeTab) {
    if (!isChangeTab) return;
    SetIndexTab(index);
    // Only these two kinds of tab can end a tutorial step. The index is set above, so the tab has
    // been chosen before the step ends.
    if ((btnLock == BtnLockType::skill_card && Tutorial().IsCanPressTabSkillCard()) ||
        (btnLock == BtnLockType::upgrade && Tutorial().IsCanPressTabUpgrade())) {
        Tutorial().EndStepTutorial(false);
    }
}

bool MultiTabPresenter::IsCanPress(BtnLockType btnLock) {
    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    const auto mustClear = [](int stage) { return Refuse("uitext_common_must_clear_stage", {stage}); };
    switch (btnLock) {
        case BtnLockType::skill_card:
            return NotificationController::IsSkillCardPassCondition() ||
                   mustClear(general.stage_clear_requirement_for_unlock_skill_card());
        case BtnLockType::random:
            return NotificationController::IsRandomPassCondition() ||
                   mustClear(general.random_mode_unlock_mode_after_clearing_stage());
        case BtnLockType::infinite:
            return NotificationController::IsInfinitePassCondition() ||
                   Refuse("uitext_infinite_mode_unlock_requirement_notice");
        // Tabs marked none or upgrade are open to every press.
        default: return true;
    }
}

std::vector<Ref<Button>> MultiTabUpdatePresenter::Buttons() const {
    return ButtonsOf(lItems);
}

void MultiTabUpdatePresenter::SelectTab(int index) {
    for (int i = 0; i < std::ssize(lItems); ++i) {
        const MultiTabUpdateItemCfg& tab = lItems[i];
        if (!tab.tabSelect) continue;
        tab.tabSelect->SetActive(i == index);
        // A pop still running would leave an icon that is no longer chosen enlarged.
        KillTweens(*tab.img);
        // Every icon returns to its resting scale first; the chosen one then starts its pop from
        // there.
        tab.img->SetLocalScale(1.2f);
        if (i == index) Choose(tab);
    }
}

void MultiTabUpdatePresenter::Choose(const MultiTabUpdateItemCfg& item) {
    // The positions read below depend on the layout, so it is brought up to date first.
    item.btnSelect->GetRect().ForceLayout();
    // This gives the marker's place relative to the content: a marker at (300, 200) and content at
    // (250, 50) give (50, 150).
    if (item.pointLine)
        item.tabSelect->SetData(UnscaledPosition(*item.pointLine) - UnscaledPosition(item.tabSelect->GetNode()));

    // Only the height is compared, so the mark slides vertically and keeps its x: a button at 120
    // and a mark at 200 move it by -80.
    const float rise = UnscaledPosition(item.btnSelect->GetNode()).y - UnscaledPosition(*objSelect).y;
    KillTweens(item.btnSelect->GetNode());
    TweenLocalMove(*objSelect, objSelect->LocalPosition() + Vec2{0, rise}, 0.2f);
    Bump(*item.img, 2, 1.5f, 0.1f);
}

std::vector<Ref<Button>> MultiBtnPresenter::Buttons() const {
    return ButtonsOf(lItems);
}

void MultiBtnPresenter::SelectTab(int index) {
    for (int i = 0; i < std::ssize(lItems); ++i) {
        // Each item needs both its mark and its button, as both are used without a null test.
        lItems[i].objSelect->SetActive(i == index);
        KillTweens(lItems[i].btnSelect->GetNode());
        if (i == index) Bump(lItems[i].btnSelect->GetNode(), 1.02f);
    }
}

}  // namespace redoubt
