#pragma once

#include <functional>
#include <string_view>

#include "config/tables/tutorial_config.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace redoubt {

class Node;
class PopupMissionList;
class UIGameplayRandomView;
class UIGameplayView;

/// Finds the screen points that a step's hands and arrows point at: `TutorialPort::POS_HIDE_FINGER` where there is
/// none. Each waits, with no time-out, for whatever holds its target to be there and to have settled.
class PointerTargets : public Object {
public:
    Task<Vec2> GetPosFinger(const TutorialConfigItem& step, int indexLocation);
    Task<Vec2> GetPosArrow(const TutorialConfigItem& step, int indexLocation);
    /// The dialog's button that the hands ride on in the random box's two steps; null for any other step.
    Task<Ref<Node>> GetParent(const TutorialConfigItem& step);

private:
    template <class Owner>
    using Reader = std::function<Vec2(Owner&)>;

    Task<Vec2> GetPosFromPostionCfg(Vec2i cell);
    Task<Vec2> GetPosEnemyObject(ObjectIndex objectIndex);

    Task<Vec2> GetPosFromPopupPlace(ObjectType objectType, LocationTutorial popup);
    Task<Vec2> GetPosFromPopupChangeTurret(ObjectType objectType);
    Task<Vec2> GetPosFromPopupPlaceAbility(AbilityIndex abilityType);
    Task<Vec2> GetPosFromPopupPlaceUpgrade();
    template <class Popup>
    Task<Ref<Popup>> OnceTilePopupIsOpen();
    template <class Popup>
    Task<Ref<Popup>> OnceDialogIsOpen();

    Task<Vec2> FromHud(Reader<const UIGameplayView> read, float rise = 0);
    Task<Vec2> GetPosBtnEnableAircraft();
    Task<Vec2> GetPosCardRandomMode(GameModeType gameModeType, int index, bool isRandomBox);
    /// `what` names the target in the log, should the battle be of another mode than the step.
    Task<Vec2> FromConveyor(GameModeType gameModeType, std::string_view what, Reader<const UIGameplayRandomView> read);

    /// The menu also lifts each of its targets above the mask. `bringForward` shows the page that it is on.
    Task<Vec2> FromMenu(Reader<PopupMissionList> lift, std::function<void(PopupMissionList&)> bringForward = {},
                        float rise = 0);
    Task<Vec2> GetPosBtnSelectStageFromPopupMissionList();
    Task<Vec2> GetPosSkillCardItem(SkillCardIndex skillCardIndex);
};

}  // namespace redoubt
