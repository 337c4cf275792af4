#include "menu/hub/menu_scene.h"

#include "framework/popup/transition_effect.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"

namespace redoubt {

void BuildMenuScene(Node& scene) {
    const View bar = TopBar(Row(Gap::Large, Picture("ui/picture/wordmark").Size(400, 80), Spacer(), GoldCounter()));
    BuildScreen(scene, View().Add(Backdrop(), WithinSafeArea(Column(Gap::None, bar))));
    AudioController::PlayMusic(AudioKey::mainMenu);
    TransitionEffect::StartScene();
}

}  // namespace redoubt
