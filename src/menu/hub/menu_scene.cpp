/*
 * Sets up the menu scene and the way out of it. The root component plays the entrance and sends
 * the back key to `ExitGame`, which other code can call as well.
 */
#include "menu/hub/menu_scene.h"

#include "framework/popup/transition_effect.h"
#include "framework/utils/application.h"
#include "map/pictures/render_tile_map.h"
#include "menu/hub/popup_mission_list.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/kit.h"

namespace redoubt {

void UIMenuView::Start() {
    Subscribe(PopupManager::instance->onClickBtnBack, [] { ExitGame(); });
    TransitionEffect::StartScene();
    AudioController::PlayMusic(AudioKey::mainMenu);
}

void UIMenuView::ExitGame() {
    // This function only asks. The quitting is done by the function of the same name in
    // `StaticUtils`, passed along as a callback.
    PopupYesNoOk::ShowYesNo("uitext_msg_quit_desc_notice", [] { StaticUtils::ExitGame(); },
                            {.titleKey = "uitext_msg_quit_title_notice", .isIgoreCheckTutorial = true});
}

void BuildMenuScene(Node& scene) {
    Instantiate(BuildMapPictures, scene, "mapPictures");
    scene.Add<UIMenuView>();
    BuildScreen(scene, Make<PopupMissionList>());
}

}  // namespace redoubt
