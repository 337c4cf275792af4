#pragma once

#include <vector>

#include "engine/core/observable.h"
#include "engine/ui/controls/button.h"

namespace redoubt {

/// The feature that must be open before a tab can be chosen.
enum class BtnLockType { none, infinite, upgrade, random, skill_card };

/// The base of a tab's content.
class TabSelectPresenter : public Component {
public:
    /// The tab is shown by a `MultiTabUpdatePresenter`; its button's marker is at this point of the content.
    virtual void SetData(Vec2 /*posButton*/) { isSelect = true; }
    /// The tab is shown by a `MultiTabPresenter`, or its host refreshes it.
    virtual void SetData() { isSelect = true; }

    /// It has been shown at least once.
    bool isSelect = false;
};

/// A choice of one among several buttons.
class ButtonGroup : public Component {
public:
    int indexTab() const { return indexRx.Get(); }
    void SetIndexTab(int index) { indexRx.Set(index); }

    /// Shows the chosen one and takes the buttons over. It runs once: on the first frame, unless called before.
    void SetupListItems();
    virtual void SelectTab(int index) = 0;
    void OnClickTab(int index, bool isChangeTab) {
        if (isChangeTab) SetIndexTab(index);
    }

    Observable<int> indexRx;

protected:
    void Start() override { SetupListItems(); }

    /// By index; null where there is none.
    virtual std::vector<Ref<Button>> Buttons() const = 0;
    virtual void OnButton(int index) { OnClickTab(index, true); }

private:
    bool isInit = false;
};

struct MultiTabItemCfg {
    Ref<Button> btnSelect;
    /// Shown while the tab is chosen. It may be null, as may the content; a tab without content is never marked.
    Ref<Node> objSelect;
    Ref<TabSelectPresenter> tabSelect;
    BtnLockType btnLock = BtnLockType::none;
};

/// Tabs that each show their own content, and may be locked.
class MultiTabPresenter : public ButtonGroup {
public:
    void SelectTab(int index) override;
    void SetActiveButton(int index, bool isActive) { lItems.at(index).btnSelect->SetActive(isActive); }
    /// Chooses the tab, which ends a tutorial step that waits for it.
    void OnClickTab(int index, BtnLockType btnLock, bool isChangeTab);
    /// A refusal tells the player what opens the tab.
    static bool IsCanPress(BtnLockType btnLock);

    std::vector<MultiTabItemCfg> lItems;

private:
    std::vector<Ref<Button>> Buttons() const override;
    void OnButton(int index) override;
};

struct MultiTabUpdateItemCfg {
    Ref<Button> btnSelect;
    /// A marker beside the button, or null.
    Ref<Node> pointLine;
    /// The button's icon: it rests at a scale of 1.2, and at 1.5 while chosen.
    Ref<Node> img;
    Ref<TabSelectPresenter> tabSelect;
};

/// A column of tabs, along which one mark slides.
class MultiTabUpdatePresenter : public ButtonGroup {
public:
    void SelectTab(int index) override;

    std::vector<MultiTabUpdateItemCfg> lItems;
    /// Pinned, so that no layout puts it back.
    Ref<Node> objSelect;

private:
    std::vector<Ref<Button>> Buttons() const override;
    void Choose(const MultiTabUpdateItemCfg& item);
};

struct MultiBtnItemCfg {
    Ref<Button> btnSelect;
    Ref<Node> objSelect;
};

/// Radio buttons, with no content.
class MultiBtnPresenter : public ButtonGroup {
public:
    void SelectTab(int index) override;

    std::vector<MultiBtnItemCfg> lItems;

private:
    std::vector<Ref<Button>> Buttons() const override;
};

}  // namespace redoubt
