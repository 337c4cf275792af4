#include "menu/hub/menu_views.h"

#include "player/controllers/tower_controller.h"
#include "player/models/stage_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

constexpr Color bannerColor = Color::Hex(0x1b2a55);
/// A banner's art at its narrowest and widest, and how much faster than the gap before it that it widens.
constexpr float sceneryMinWidth = 100;
constexpr float sceneryWidth = 330;
constexpr float sceneryPull = 100;

class TabLockPresenter : public Component {
public:
    explicit TabLockPresenter(std::function<bool()> isOpen) : isOpen(std::move(isOpen)) {}

    View Build() {
        const View veil = View().Background("ui/kit/veil", Theme::dimmer.WithAlpha(0.5f)).Fill({2, 2, 2, 6});
        return View().Add(View().Add(veil, Icon("lock", 56).Pin(Anchor::TopRight, {6, 12})).BIND(objLock)).Fill();
    }

private:
    void Start() override {
        // Features open with a stage that is reached, or a turret that is unlocked, bought or given.
        const auto refresh = [this] { objLock->SetActive(!isOpen()); };
        Subscribe(GetPlayerModel<StageModel>().lStage.CountRx(), refresh);
        for (const ObjectIndex turret : GetAllTurret()) Subscribe(TowerController::GetUnlockTower(turret), refresh);
    }

    std::function<bool()> isOpen;
    Ref<Node> objLock;
};

}  // namespace

View TitleBanner(const std::string& picture, const std::string& icon, const std::string& titleKey) {
    const View scenery = View().Add(Backdrop("ui/picture/" + picture), View().Background("ui/menu/shade", bannerColor));
    // The art takes the room that the title leaves, so a long title never runs onto it: at its narrowest, the title
    // is set smaller.
    return Row(Gap::Small, View().With<Image>(bannerColor).Fill(Insets::All(Gap::Tiny)), Icon(icon, 80),
               Label(titleKey, TextStyle::Title).TextSize(46), Spacer(),
               scenery.Grow(sceneryPull).MinSize(sceneryMinWidth, 0).MaxWidth(sceneryWidth).AlignSelf(Align::Stretch),
               View().Background("ui/menu/frame").Fill())
        .Padding({Gap::Medium, Gap::Tiny, Gap::Tiny, Gap::Tiny})
        .Height(120);
}

View SplitPage(const View& list, const View& map) {
    return Row(Gap::Medium, list.Grow(5), map.Grow(8)).AlignItems(Align::Stretch);
}

View StartButton() {
    return PrimaryButton(Glyph("play", 60)).Add(Label("menu_start_btn", TextStyle::Title)).MinSize(320, 124);
}

std::string CountdownText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

View TabLock(std::function<bool()> isOpen) {
    return Make<TabLockPresenter>(isOpen).Untouchable();
}

}  // namespace redoubt
