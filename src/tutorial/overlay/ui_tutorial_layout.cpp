#include "battle/modes/game_play_manager.h"
#include "tutorial/overlay/ui_tutorial.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

/// Above what the menu lifts, and below the dialogs.
constexpr int speechLayer = UiLayer::Screen + 10;
constexpr float margin = 16;
constexpr float boxWidth = 900;
constexpr Vec2 portraitSize{225, 300};

/// What the scene's own interface takes up along the edges. The menu's top bar holds the settings.
Insets Occupied() {
    const auto battle = GamePlayManager::instance;
    if (!battle) return {.top = 116};
    const float conveyor = battle->gameModeType == GameModeType::random ? 264 : 0;
    return {.left = 104, .top = 120, .right = 128, .bottom = conveyor};
}

/// In a battle it stands below the top bar, over the map. In the menu every place below the top bar is some tab's
/// content, so there it takes the wordmark's place, which the menu clears for it, in the middle of the bar.
View PlaceSkip(const View& skip) {
    constexpr float menuBarMiddle = 56;
    if (GamePlayManager::instance) return skip.Pin(Anchor::TopRight, {-margin, -(Occupied().top + margin)});
    return skip.Pin(Anchor::TopLeft, {Gap::Large, -(menuBarMiddle - Theme::touchSize / 2)});
}

}  // namespace

View UITutorial::Build() {
    const float top = Occupied().top + margin;
    const View title =
        Tag(Row(Gap::Small, Glyph("book", 34), Label("uitext_tutorial_title", TextStyle::Small)), Tone::blue);
    const View skip = SmallButton(Tone::slate, "uitext_tutorial_skip");
    const View end = PrimaryButton("uitext_tutorial_end").MinSize(440, 132).Add(Highlight());
    const View controls = View().Add(
        title.Untouchable().BIND(txtTitle).Pin(Anchor::TopLeft, {margin, -top}),
        View()
            .With<Canvas>(speechLayer)
            .Untouchable()
            .Add(SpeechBox(false).BIND(spaceSoldier), SpeechBox(true).BIND(spaceSoldierLeft)),
        end.BIND(btnEndTutorial).Pin(Anchor::Center, {0, 130}), PlaceSkip(skip.BIND(btnSkipTutorial).Hidden()));
    const View mask = View().Background("ui/tutorial/mask").With<CanvasGroup>();
    return View().Add(mask.BIND(imgDark).Hidden(), View().With<Button>().BIND(btnTabScreen), WithinSafeArea(controls));
}

View UITutorial::SpeechBox(bool isLeft) {
    const float side = isLeft ? 1 : -1;
    const Vec2 corner = isLeft ? Anchor::BottomLeft : Anchor::BottomRight;
    const Insets occupied = Occupied();

    const View hint = Row(Gap::Tiny, Label("uitext_tutorial_tap_to_continue", TextStyle::Note).Tint(Theme::accent),
                          Pulsing(Glyph("chevron_right", 28).Tint(Theme::accent), 1.3f));
    const View words = Column(Gap::Tiny, Label({}).Tint(Theme::text).AlignText(Align::Start).BIND(txt),
                              hint.Pack(Justify::End).BIND(txtTabScreen));
    const View portrait = Picture("ui/picture/soldier").Size(portraitSize.x, portraitSize.y);
    const View name = Tag("uitext_tutorial_speaker", Tone::amber);

    Insets padding{36, 44, 36, 34};
    (isLeft ? padding.left : padding.right) += portraitSize.x;
    return words.Pack(Justify::Center)
        .Padding(padding)
        .Background("ui/tutorial/box_menu")
        .Then([this](Node& box) { imgChatBoxs.emplace_back(box.Require<Image>()); })
        .Width(boxWidth)
        .MinSize(0, 200)
        .Add(portrait.Pin(corner, {side * 20, 15}),
             name.Pin(isLeft ? Anchor::TopLeft : Anchor::TopRight, {side * (portraitSize.x + 36), 18}))
        .Pin(corner, {side * ((isLeft ? occupied.left : occupied.right) + margin), occupied.bottom + margin});
}

}  // namespace redoubt
