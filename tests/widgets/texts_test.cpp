/*
 * These tests cover localized labels, toasts and tooltips in a running KitGame. Changing the
 * language takes two steps, loading the texts and then setting the language in SettingModel, and
 * labels are rewritten at the second. Toast and tooltip tests advance the game's time with Wait
 * and look nodes up by name to see what is still shown.
 */
#include <gmock/gmock.h>

#include "config/enums/abilities.h"
#include "engine/ui/canvas.h"
#include "framework/localization/localization_config.h"
#include "framework/localization/localization_controller.h"
#include "player/models/setting_model.h"
#include "widgets/kit_game.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/overlays/tooltip.h"

namespace redoubt {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* stageKey = "uitext_common_must_clear_stage";

TEST(Localization, TablesKeepInnerEmptyEntriesAndMustMatchTheKeys) {
    // The sv suffix keeps the length, so the text is not cut at its first null. Cutting after each
    // null gives a, an empty entry, b and another empty entry; the inner one stays and the last is
    // dropped.
    EXPECT_THAT(LocalizationController::SplitTable("a\0\0b\0\0"sv), ElementsAre("a", "", "b"));
    // Two keys with one text must throw, and so must a key that occurs twice, even though the
    // counts agree.
    EXPECT_ANY_THROW(LocalizationController::PairTables({"a", "b"}, {"1"}));
    EXPECT_ANY_THROW(LocalizationController::PairTables({"a", "a"}, {"1", "2"}));
}

/// As the language list does: the texts first, then the choice.
void ChooseLanguage(SystemLanguage language) {
    // Loading alone leaves the labels as they are. Setting the model's value afterwards makes them
    // read the new texts, so in the reverse order they would be rewritten from the old ones.
    LocalizationController::instance->LoadLocalizationData(language);
    GetPlayerModel<SettingModel>().language.Set(language);
}

TEST(Localization, EveryChosenLanguageRewritesTheLabelsAndAFailedOneChangesNothing) {
    Ref<LocalizedText> txtStage;
    KitGame game(Label(stageKey, TextStyle::Body, {LocalizedParameter{"menu_ok_btn"}}).BIND(txtStage));
    EXPECT_ANY_THROW(LocalizationController::instance->LoadLocalizationData(SystemLanguage::Unknown));
    // The failed load left the earlier texts in place. Localize returns the raw text, with {0}
    // unfilled, while the label fills it from its parameters.
    EXPECT_EQ(LocalizationController::Localize(stageKey), "Clear stage {0} to unlock this.");

    std::vector<SystemLanguage> languages = LocalizationConfig::instance().GetSupportedLanguages();
    // With English last, the loop ends in English whatever came before it.
    languages.push_back(SystemLanguage::English);
    for (const SystemLanguage language : languages) {
        // The language already set is skipped, because the checks below are about a change.
        if (language == GetPlayerModel<SettingModel>().language.Get()) continue;
        // A marker no table supplies: it must survive the load and be gone after the language is
        // set.
        txtStage->label().SetText("stale");
        LocalizationController::instance->LoadLocalizationData(language);
        EXPECT_EQ(txtStage->label().GetText(), "stale") << "a label waits for the choice";
        GetPlayerModel<SettingModel>().language.Set(language);
        EXPECT_THAT(txtStage->label().GetText(), HasSubstr(LocalizationController::Localize("menu_ok_btn")));
        // Comparing two conditions checks both ways: Korean must bring the Korean font set, and
        // another language must not keep it.
        EXPECT_EQ(txtStage->label().Format().fontSet == FontSet::Korean, language == SystemLanguage::Korean);
    }
    EXPECT_THAT([&] { txtStage->SetKey("nope"); }, ThrowsMessage<std::exception>("[Localization] there's no key nope"));
    // The label was built with one parameter, and the message has to contain that count.
    EXPECT_THAT([&] { txtStage->SetKey("menu_mine_upgrade_stat"); },
                ThrowsMessage<std::exception>(HasSubstr("nParams=1")));
}

TEST(Localization, LabelsOfOneUnderlayColourShareAMaterialUntilTheNextFont) {
    Ref<LocalizedText> one, two, red;
    Ref<LocalizedLegacyText> plain;
    KitGame game(Column(Gap::Small, Label(stageKey).BIND(one), Label(stageKey).BIND(two), Label(stageKey).BIND(red),
                        Value().With<LocalizedLegacyText>().BIND(plain)));
    const auto materialOf = [](const LocalizedText& label) { return label.label().fontMaterial; };
    // Checked first, since two null materials would pass as equal and the colour is read through
    // this pointer next.
    ASSERT_NE(materialOf(*one), nullptr);
    EXPECT_EQ(materialOf(*one), materialOf(*two));
    EXPECT_EQ(materialOf(*one)->underlayColor, Color::Black());
    const auto before = materialOf(*one);

    // Set before the language changes: the label takes its material for the new font with this
    // colour, while the two black labels go on sharing theirs.
    red->underlayColor = Color{1, 0, 0, 1};
    plain->SetKey(stageKey);
    ChooseLanguage(SystemLanguage::Korean);
    EXPECT_NE(materialOf(*one), before);
    EXPECT_EQ(materialOf(*one), materialOf(*two));
    EXPECT_EQ(materialOf(*red)->underlayColor, (Color{1, 0, 0, 1}));
    // The key was set under the earlier language and Localize now answers in Korean, so equality
    // means that the plain label followed the change.
    EXPECT_EQ(LocalizationController::Localize(stageKey), plain->label().GetText());
    EXPECT_EQ(plain->label().fontMaterial, nullptr) << "a plain label keeps its font and underlay";
    EXPECT_EQ(plain->label().Format().fontSet, std::nullopt);
}

TEST(Localization, EveryKeyThatTheHelperMakesHasAText) {
    using namespace LocalizeHelper;
    KitGame game;
    std::vector<std::string> keys{TEXT_PURCHASED_SUCCESS,
                                  TEXT_PURCHASED_FAIL,
                                  TEXT_INSUFFICIENT_GOLD,
                                  TEXT_INSUFFICIENT_GOLD_EAGLE,
                                  BUY_TEXT,
                                  GET_TEXT,
                                  FREE_TEXT,
                                  TAB_AD_TEXT,
                                  GetKeyDesGameTip(9),
                                  GetKeyDesGameTip(10)};
    // Appends however many keys it is given, in order, so the results of several helpers can go
    // into one call.
    const auto add = [&keys](auto... more) { (keys.push_back(more), ...); };

    for (const ObjectType type : enumValues<ObjectType>) {
        for (const bool shared : {false, true})
            add(GetNameObjectType(type, shared), GetDesObjectType(type, shared), GetKeySpecDesObjectType(type, shared),
                GetKeySpecDesObjectType2(type, shared));
    }
    for (const ObjectIndex turret : GetAllTurret())
        add(GetNameWithIndex(turret), GetDesWithIndex(turret), GetNameCardForInfo(turret));
    for (const ObjectIndex index : enumValues<ObjectIndex>)
        add(GetNameCard(index, GetAbilityType(index) != AbilityIndex::none), GetNameAbilitySpec(index),
            GetDesAbilitySpec(index));
    for (const ObjectIndex ability : {ObjectIndex::mine, ObjectIndex::teleport, ObjectIndex::sonic_strike}) {
        add(GetNameWithIndex(ability, ObjectType::support_ability),
            GetDesWithIndex(ability, ObjectType::support_ability));
        for (const UpgradeType stat : enumValues<UpgradeType>) {
            // Skips none and whatever is ordered below it. Each remaining stat is looked up for
            // the ability and also for a cannon, as the name key is made from both arguments.
            if (stat > UpgradeType::none)
                add(GetNameUpgrade(stat, ability), GetDesUpgrade(stat, ability),
                    GetNameUpgrade(stat, ObjectIndex::cannon_01));
        }
    }
    for (const SkillCardIndex card : enumValues<SkillCardIndex>) {
        if (card != SkillCardIndex::none) add(GetNameSkillCard(card), GetDesSkillCard(card));
    }
    for (const MissionType mission : enumValues<MissionType>) {
        if (mission != MissionType::play_stage && mission != MissionType::clear_wave_number)
            add(GetKeyMission(mission));
    }
    for (const NotificationType type : enumValues<NotificationType>)
        add(GetKeyTitleNotication(type), GetKeyDesNotication(type));
    for (const AdBuffType buff : enumValues<AdBuffType>) add(GetKeyNameAdBuff(buff));

    std::erase(keys, "");
    // EXPECT_NO_THROW does not end the test, so one run reports each key without a text, and the
    // streamed key tells which it was.
    for (const std::string& key : keys) EXPECT_NO_THROW(LocalizationController::GetLocalizationText(key)) << key;
}

TEST(Toasts, ALocalisedOneReplacesAllOthersAndOneThatFailsIsNotShown) {
    KitGame game;
    ToastManager::DisplayNoLocalizedToast("one");
    ToastManager::DisplayNoLocalizedToast("two");
    // Toasts that are not localized stand side by side; the localized one that follows clears both
    // away.
    EXPECT_EQ(game.FindAll("txtMsg").size(), 2u);
    ToastManager::DisplayToast(stageKey, {1});
    game.Wait(1.5);
    // The new toast must last its own 3 s, counted from here: it is still up at 2.9 s and gone at
    // 3.1 s, whatever time the replaced one had left.
    ToastManager::DisplayToast(stageKey, {2}, true, 3);
    game.Wait(2.9);
    EXPECT_EQ(game.FindAll("txtMsg").size(), 1u);
    EXPECT_TRUE(game.ShowsText("stage 2"));
    game.Wait(0.2);
    EXPECT_FALSE(game.IsShown("item"));

    EXPECT_ANY_THROW(ToastManager::DisplayToast("nope"));
    // Loading texts and stepping once more gives a half-made toast the chance to appear, so this
    // also catches one left behind by the throw.
    LocalizationController::instance->LoadLocalizationData(SystemLanguage::English);
    game.Step();
    EXPECT_FALSE(game.IsShown("item"));
}

TEST(Toasts, EachRisesFromTheMiddleByItsOwnDistanceWhateverElseIsShown) {
    KitGame game;
    ToastManager::DisplayNoLocalizedToast("rows and columns must be from 1 to 100");
    ToastItem& older = game.Get("item-no-localized").Require<ToastItem>();
    const auto heightOf = [](const ToastItem& toast) { return RectOf(toast.GetNode()).AnchoredPosition(); };
    // The expected offset after some seconds is the eased share of animDist. Halfway through
    // animDur that is animDist * Eased(animEase, 0.5).
    const auto riseAt = [&older](double seconds) {
        return Vec2{0, older.animDist * Eased(older.animEase, static_cast<float>(seconds / older.animDur))};
    };
    EXPECT_EQ(heightOf(older), Vec2{});

    game.Wait(0.3);
    ToastManager::DisplayNoLocalizedToast("the copy is map 51");
    ToastItem& newer = game.FindAll("item-no-localized")[1]->Require<ToastItem>();
    // The newer toast starts in the middle too, although the older one has already been rising for
    // 0.3 s.
    EXPECT_EQ(heightOf(newer), Vec2{});
    double elapsed = 0.3;
    for (const double until : {0.6, 1.2, 2.1}) {
        game.Wait(until - elapsed);
        elapsed = until;
        EXPECT_NEAR(heightOf(older).y, riseAt(elapsed).y, 3) << elapsed;
        // The newer toast runs 0.3 s behind: at 1.2 s it must stand where its own rise has it
        // after 0.9 s, not be pushed along by the older one.
        EXPECT_NEAR(heightOf(newer).y, riseAt(elapsed - 0.3).y, 3) << elapsed;
        const auto* group = older.GetNode().Get<CanvasGroup>();
        // Having no CanvasGroup at all also counts as not fading.
        EXPECT_TRUE(!group || group->alpha == 1) << "it does not fade, at " << elapsed;
    }
    // Ends 0.05 s after the older toast's time, when the newer still has about 0.25 s left. The
    // older reference must not be used after this wait, as its toast is gone.
    game.Wait(older.animDur - elapsed + 0.05);
    EXPECT_EQ(game.FindAll("item-no-localized").size(), 1u);
}

TEST(Tooltips, OneShowsForAsLongAsItsItemIsHeld) {
    Ref<ItemTooltipPresenter> item;
    KitGame game(View().With<ItemTooltipPresenter>().BIND(item));
    // The 4 fills {0} in the stage text, which gives the "Clear stage 4" expected below.
    item->SetInfo({.keyName = "uitext_menu_notice", .keyDes = stageKey, .parsDes = {4}});
    // A tooltip is already open when the item is pressed, so the last check covers this one as
    // well as the item's own.
    TooltipManager::instance->OpenTooltip({}, {.keyName = "menu_ok_btn"});
    game.SetButton(true);
    game.Expect("Clear stage 4");
    game.SetButton(false);
    game.Step();
    EXPECT_FALSE(game.IsShown("LayoutTooltipPresenter"));
}

}  // namespace
}  // namespace redoubt
