/*
 * Lays the widget kit out on one sample screen and checks at several screen sizes that no text
 * overflows. Three functions build shelves of buttons, inputs and items, and Gallery joins them
 * with a top bar and tabs. KitGame shows the result in place of the menu, and the test then opens
 * dialogs over it one after another, each checked by the same lambda.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/kit_game.h"
#include "widgets/rewards/popup_info.h"
#include "widgets/rewards/popup_recevied_reward.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {
namespace {

// Gives sample words literally, such as prices and counts, where other labels take a localization
// key.
View Says(const char* text, TextStyle style = TextStyle::Button) {
    return Value(text, style);
}

// Puts a widget into a state, such as switched on or disabled, by changing its component once the
// node exists. The callback can run after this function has returned, so it holds its own copy of
// configure, and what configure captures must live as long.
template <class T, class Fn>
View Set(const View& view, Fn configure) {
    return view.Then([configure](Node& node) { configure(node.Require<T>()); });
}

// The shelf mixes literal words with localized ones, and plain buttons with ones that carry a
// price, a glyph or a red dot, because each mix leaves a different width for the text. One button
// is disabled to show that state as well.
View ButtonShelf() {
    return Panel(Column(
        Gap::Medium, SectionTitle(Says("Buttons")),
        Grid(2, Gap::Small, PrimaryButton(Says("Start")), NeutralButton("uitext_common_cancel"),
             AmberButton(PriceTag("gold", Says("1,250"))), GlyphButton(Tone::red, "trash", Says("Delete")),
             GlyphButton(Tone::violet, "ad", "uitext_common_free").Add(RedDot()),
             Set<Button>(PrimaryButton("menu_upgrade_buy"), [](Button& button) { button.SetInteractable(false); })),
        Row(Gap::Small, IconButton("gear"), IconButton("pause", Tone::amber), RoundButton("help"), Spacer(),
            SmallButton(Tone::green, "uitext_get_common")),
        Choices(Row(Gap::Small, ChoiceButton(Says("x1")).Grow(), ChoiceButton(Says("x2")).Grow(),
                    ChoiceButton(Says("x3")).Grow()))));
}

View InputShelf() {
    const auto turnOn = [](Toggle& toggle) { toggle.SetIsOn(true); };
    // The inner lambda copies value, since it is used after slideTo has returned; a reference
    // would dangle.
    const auto slideTo = [](float value) { return [value](Slider& slider) { slider.SetValue(value); }; };
    return Panel(Column(
        Gap::Small, FormRow(Says("Music", TextStyle::Body), Set<Slider>(SliderBar(), slideTo(0.6f)).Width(340)),
        FormRow(Says("Effects", TextStyle::Body), Row(Gap::Small, Switch(), Set<Toggle>(Switch(), turnOn))),
        Row(Gap::Small, Checkbox(), Set<Toggle>(Checkbox(Says("I agree", TextStyle::Body)), turnOn)),
        TextField("uitext_common_please_wait"),
        Set<Dropdown>(Picker(),
                      [](Dropdown& picker) { picker.SetOptions({"Volcano", "Settlement", "Arctic outpost"}); })
            .Name("picker"),
        Set<Slider>(ProgressBar(Theme::good, 44), slideTo(0.7f)).Add(Says("7 / 10", TextStyle::Small)),
        Set<Slider>(ProgressBar(Theme::gold), slideTo(0.02f)), Label("menu_upgrade_sniper_desc", TextStyle::Note)));
}

View ItemShelf() {
    const auto slot = [](const char* name) {
        return ItemSlot(Picture(std::string("ui-sprite/ability-icon/") + name), Says("x3"));
    };
    // The remainder keeps the number of stars between 0 and 3: index 5 gives 5 % 4 = 1 star. The
    // card with index 1 alone is amber and has the NEW tag, so both looks stand in one list.
    const auto offer = [](int index) {
        const View row = Row(Gap::Small, Icon("trophy", 72), Says("Stage", TextStyle::Heading), Spacer(),
                             Set<StarRow>(Stars(), [index](StarRow& stars) { stars.SetStars(index % 4); }));
        return index == 1 ? AmberCard(row).Add(Tag(Says("NEW", TextStyle::Small)).Pin(Anchor::TopLeft, {-6, 8}))
                          : Card(row);
    };
    return Panel(
        Column(Gap::Medium,
               Row(Gap::Medium, slot("hammer"), slot("gas").Add(Highlight()), slot("hero").Add(LockVeil())).Centered(),
               Well(ScrollDown(Column(Gap::Small, Repeat(12, offer)).Padding(Gap::Tiny))).Padding(Gap::Small).Grow()));
}

View Gallery() {
    const View top =
        Row(Gap::Large, Picture("ui/picture/wordmark").Size(400, 80), Spacer(), Counter("star", Says("23")),
            GoldCounter().Add(RoundButton("plus", Tone::green)), IconButton("gear"));
    const View shelves = Row(Gap::Medium, ButtonShelf().Grow(1.1f), InputShelf().Grow(), ItemShelf().Grow())
                             .AlignItems(Align::Stretch)
                             .Padding(Gap::Medium, Gap::Tiny);
    const View tabs =
        Row(Gap::Small, TabButton(Says("Stages"), "tab_stage").Grow(),
            TabButton(Says("Upgrade"), "tab_upgrade").Add(RedDot()).Grow(), TabButton(Says("Shop"), "tab_shop").Grow());
    // The pages match the three tab buttons in number. The shelves fill the first page, and the
    // other two are left empty.
    return Tabs(View().Add(
        Backdrop(), WithinSafeArea(Column(Gap::None, TopBar(top),
                                          Stack(TabPage(shelves), TabPage({}), TabPage({})).Grow(), BottomBar(tabs)))));
}

// Shows the item shelf again, this time inside a full-screen dialog, where the title and the gold
// counter share the space with it.
class PopupPage : public BasePopup {
public:
    View Build() override { return FullScreenDialog("uitext_shop_tab_ad", ItemShelf(), GoldCounter()); }
};

// Set REDOUBT_SHOTS to a folder to look at the kit.
TEST(Gallery, EveryTextFitsOnPhonesTabletsAndDesktops) {
    // The shapes are 16:9, 20:9 and 4:3, and the last size is 16:9 again with twice the pixels on
    // each side. The widths all differ, so pictures named by width do not overwrite one another.
    for (const Vec2i size : {Vec2i{1920, 1080}, {2400, 1080}, {1024, 768}, {3840, 2160}}) {
        KitGame game(Gallery(), {.size = size});
        // The wait gives a dialog time to finish opening before its texts are measured. The
        // picture is taken before the popups are closed, and closing them leaves the plain gallery
        // for the next look.
        const auto look = [&](std::string_view name) {
            game.Wait(0.8);
            EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty()) << name << " at " << size.x;
            if (const char* folder = std::getenv("REDOUBT_SHOTS"))
                game.Shot(fmt::format("{}/{}-{}.png", folder, name, size.x));
            PopupManager::CloseAllPopup();
        };
        look("gallery");
        PopupReceviedReward::ShowReceviedReward(
            OrderedMap<std::string, int>{{"gold", 1500}, {"hammer", 2}, {"tetempest", 1}});
        look("reward");
        PopupManager::OpenPopup<PopupInfo>().SetData(
            *ConfigManager::GetConfig<AbilityConfig>().GetObj(ObjectIndex::emp_bomb));
        look("info");
        PopupYesNoOk::ShowYesNo("menu_upgrade_support_ability_desc", {});
        look("question");
        PopupManager::OpenPopup<PopupPage>();
        // The toast is raised before the look, so one check and one picture cover it together with
        // the page. The 12 fills the stage number in its message.
        ToastManager::DisplayToast("uitext_common_must_clear_stage", {12});
        look("page");
    }
}

}  // namespace
}  // namespace redoubt
