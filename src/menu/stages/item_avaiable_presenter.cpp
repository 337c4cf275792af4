/*
 * Shows one kind of turret with a pip for each level, lit where the stage allows that level. The
 * icon is that of the highest allowed level, or a faded grey one when the stage allows none.
 */
#include "menu/stages/item_avaiable_presenter.h"

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "framework/assets/asset_manager.h"
#include "widgets/kit.h"

namespace redoubt {

View ItemAvaiablePresenter::Build() {
    // The sockets are bound in order, so the pip of level n is imgLvs[n - 1].
    const auto socket = [this](int) { return Icon("ui/menu/pip_empty", 24).Add(Picture("ui/menu/pip").BIND(imgLvs)); };
    const View levels = Row(4, Repeat(MAX_LEVEL, socket)).Centered();
    return Well(Column(Gap::None, Icon({}, 96).BIND(imgTurret), levels).Centered()).Padding({4, 2, 4, 10});
}

void ItemAvaiablePresenter::SetData(const StageConfigItem& stage) {
    const TurretConfig& turrets = ConfigManager::GetConfig<TurretConfig>();
    // Level 1 is the fallback, so there is an icon to show even if nothing is allowed. With levels
    // 1 and 2 allowed, the loop ends on level 2.
    ObjectIndex best = turrets.GetObj(objType, BEGIN_LEVEL)->index;
    for (int level = BEGIN_LEVEL; level <= MAX_LEVEL; ++level) {
        const ObjectIndex turret = turrets.GetObj(objType, level)->index;
        imgLvs[level - BEGIN_LEVEL]->SetActive(stage.IsHasTurret(turret));
        if (stage.IsHasTurret(turret)) best = turret;
    }
    const bool isAllowed = stage.IsHasTurret(best);
    imgTurret->SetSprite(AssetManager::LoadIconTurret(best));
    imgTurret->grayscale = isAllowed ? 0 : 1;
    imgTurret->color = Color::White().WithAlpha(isAllowed ? 1 : 0.25f);
}

}  // namespace redoubt
