/*
 * Checks the game's texts from three sides: that the keys spelled in code and tables exist and are
 * translated, that the fonts can show each character, and that no text is cut on screen. The first
 * part only reads files and compares sets of keys. The last part drives a real game through menus
 * and battles once for each supported language. Its walk is a fixed chain of taps in which each
 * step relies on what the one before left open, and LookAt gathers faults in a map that is
 * reported at the end.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "battle/dialogs/popup_victory.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/general_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "engine/core/enum_names.h"
#include "engine/core/text_tools.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "framework/localization/localization_config.h"
#include "framework/localization/localization_controller.h"
#include "framework/popup/popup_manager.h"
#include "menu/account/account_notices.h"
#include "menu/account/popup_change_nick_name.h"
#include "menu/account/popup_cloud_save.h"
#include "menu/account/popup_delete_account.h"
#include "menu/account/popup_language.h"
#include "menu/account/popup_review_game.h"
#include "menu/hub_game.h"
#include "menu/modes/energy.h"
#include "player/models/setting_model.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// Called to list the language tests before any test runs, so it must work without a running game.
std::vector<SystemLanguage> Languages() {
    return LocalizationConfig::instance().GetSupportedLanguages();
}

/// The keys that a language's own sources give a text.
std::set<std::string> TranslatedKeys(SystemLanguage language) {
    std::set<std::string> keys;
    const fs::path folder = fs::path(REDOUBT_CONTENT_DIR) / "text" / EnumName(language);
    // A language without a folder gives an empty set, so the comparison with English names every
    // key as missing instead of ending in a filesystem error.
    if (!fs::exists(folder)) return keys;
    for (const auto& file : fs::directory_iterator(folder)) {
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            const std::string_view entry = Trim(line);
            if (!entry.starts_with('#') && entry.find('=') != entry.npos)
                keys.emplace(Trim(entry.substr(0, entry.find('='))));
        }
    }
    return keys;
}

std::set<std::string> KeyTable() {
    const std::vector<std::string> keys = LocalizationController::ReadDataFile("_key");
    return {keys.begin(), keys.end()};
}

/// How the code and the tables spell a text key, whole or as the start of one.
constexpr const char* keyShape = R"re((?:uitext|uitex|menu|combat|tutorial|setting|msg|text)_[\w{}]*)re";

/// A key made of a pattern with placeholders, or a prefix, must begin or match at least one key.
bool NamesAText(const std::string& spelled, const std::set<std::string>& keys) {
    if (spelled.find('{') != spelled.npos) {
        // The spelling msg_day_{0}_of_{1} becomes msg_day_\w+_of_\w+. The whole key has to match,
        // not a part of it.
        const std::regex pattern(std::regex_replace(spelled, std::regex(R"(\{\d+\})"), R"(\w+)"));
        return std::ranges::any_of(keys, [&](const std::string& key) { return std::regex_match(key, pattern); });
    }
    // A spelling that ends in an underscore is taken as a prefix that the code completes, so one
    // key that begins with it is enough.
    if (spelled.ends_with('_'))
        return std::ranges::any_of(keys, [&](const std::string& key) { return key.starts_with(spelled); });
    return keys.contains(spelled);
}

TEST(TextKeys, EveryKeyThatTheCodeOrATableAsksForHasAText) {
    GameDriver game;
    const std::set<std::string> keys = KeyTable();
    // Names that look like keys and are none: a camera switch, and where an ad is offered.
    const std::set<std::string> others{"tutorial_isprogress", "combat_setting"};
    // In code a key counts only between quotes, and the group leaves them out of str(1). In a
    // table the cell itself must have the shape from end to end.
    const std::regex quoted(fmt::format("\"({})\"", keyShape)), bare(keyShape);
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(REDOUBT_SOURCE_DIR)) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Only lines that begin with // are passed over; a quoted key in a comment behind code
            // is still read.
            if (Trim(line).starts_with("//")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), quoted), end; match != end; ++match) {
                const std::string spelled = match->str(1);
                if (others.contains(spelled)) continue;
                EXPECT_TRUE(NamesAText(spelled, keys)) << spelled << " in " << entry.path();
                ++seen;
            }
        }
    }
    for (const auto& entry : fs::directory_iterator(fs::path(REDOUBT_CONTENT_DIR) / "tables")) {
        std::ifstream table(entry.path());
        std::string line;
        std::getline(table, line);  // the header
        while (std::getline(table, line)) {
            for (const std::string& cell : SplitText(line, ',')) {
                if (!std::regex_match(cell, bare) || others.contains(cell)) continue;
                EXPECT_TRUE(keys.contains(cell)) << cell << " in " << entry.path();
                ++seen;
            }
        }
    }
    // A wrong folder or a broken expression would find nothing and so report nothing; the count
    // turns that into a failure.
    EXPECT_GT(seen, 300);
}

TEST(TextKeys, EveryLanguageTranslatesEveryEnglishKey) {
    const std::set<std::string> english = TranslatedKeys(SystemLanguage::English);
    ASSERT_GT(english.size(), 500u);
    for (const SystemLanguage language : Languages()) {
        std::vector<std::string> missing;
        // Both ranges must be sorted, which std::set provides. The difference goes one way: keys
        // that only the other language has are not reported.
        std::ranges::set_difference(english, TranslatedKeys(language), std::back_inserter(missing));
        EXPECT_THAT(missing, IsEmpty()) << EnumName(language);
    }
}

/// The characters of a text that the fonts of a set cannot show, or that shape into nothing.
std::string WithoutGlyph(const std::string& text, FontSet set) {
    const ShapedText shaped(text, TextFormat{.fontSet = set});
    std::string lacking;
    // First each character is looked up in the fonts. Control characters below the space and those
    // that a sprite replaces need no glyph.
    for (std::size_t i = 0; i < shaped.characters.size(); ++i) {
        const char32_t character = shaped.characters[i];
        if (character >= ' ' && !shaped.styles[i].sprite && !FontFace::For(character, set))
            lacking += fmt::format(" U+{:04X}", std::uint32_t(character));
    }
    // Then the shaped result is searched for glyph 0, a font's mark for what it lacks, since a
    // character may be in a font and still come out of shaping without a glyph. The field
    // glyph.character leads back to the source character.
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        if (glyph.index == 0) lacking += fmt::format(" U+{:04X}", std::uint32_t(shaped.characters[glyph.character]));
    }
    return lacking;
}

TEST(TextKeys, EveryCharacterOfEveryLanguageHasAGlyphInItsFont) {
    GameDriver game;
    const std::set<std::string> keys = KeyTable();
    for (const SystemLanguage language : Languages()) {
        LocalizationController::instance->LoadLocalizationData(language);
        // Read after the load, since the font set goes with the language.
        const FontSet set = LocalizationController::instance->fontAsset;
        for (const std::string& key : keys) {
            const std::string& text = LocalizationController::GetLocalizationText(key);
            EXPECT_EQ(WithoutGlyph(text, set), "") << EnumName(language) << ' ' << key << ": " << text;
        }
        // The language list names each language in its own script, whichever is current.
        for (const SystemLanguage named : Languages())
            EXPECT_EQ(WithoutGlyph(LanguageName(named), set), "") << EnumName(language) << ' ' << EnumName(named);
    }
}

/// Walks the screens that a player reaches, in one language, and names each text that its box, card, mask or list
/// cuts. A fault is named once, with the first screen that showed it. Set REDOUBT_SHOTS to a folder to look at them.
class EveryScreen : public testing::TestWithParam<SystemLanguage> {
protected:
    void LookAt(Driver& game, std::string_view where) {
        // Gives the screen 0.6 seconds to settle before its texts are measured.
        game.Wait(0.6);
        const std::string screen = fmt::format("{} at {}x{}", where, size.x, size.y);
        for (const std::string& finding : game.OverflowingTexts()) findings.try_emplace(finding, screen);
        // The running number keeps the pictures in the order of the walk, and the width tells the
        // two sizes apart. It counts only while pictures are taken.
        if (const char* folder = std::getenv("REDOUBT_SHOTS"))
            game.Shot(fmt::format("{}/{}-{:02}-{}-{}.png", folder, EnumName(GetParam()), ++looks, where, size.x));
    }

    void Tap(Driver& game, const std::string& control) {
        game.Tap(control);
        LookAt(game, control);
    }

    // For dialogs that are opened from code and not by a button. Popups are closed and given half
    // a second to go, so that the next look does not see them.
    void Open(Driver& game, std::string_view where, const std::function<void()>& open) {
        open();
        LookAt(game, where);
        PopupManager::CloseAllPopup();
        game.Wait(0.5);
    }

    /// As the language list does.
    void SwitchLanguage() {
        LocalizationController::instance->LoadLocalizationData(GetParam());
        GetPlayerModel<SettingModel>().language.Set(GetParam());
    }

    void Menu();
    void MenuDialogs(HubGame& game);
    void Battle(GameModeType mode);
    void DealEveryCard(BattleGame& battle);

    // Must be set before Menu or Battle, which build their games with it. The two members below
    // run on over both sizes.
    Vec2i size;
    int looks = 0;
    std::map<std::string, std::string> findings;
};

void EveryScreen::Menu() {
    HubGame game(Veteran, {.size = size});
    game.Tap("btnSetting");
    game.Tap("btnLanguage");
    game.Tap("btn" + EnumName(GetParam()));
    LookAt(game, "language");
    game.PressKey("Escape");
    LookAt(game, "stages");
    for (const char* control : {"stage2", "stage6", "btnShowMiniMap"}) Tap(game, control);
    game.PressKey("Escape");
    // The order matters: each control has to be on the page that the taps before it have opened,
    // as machine_gun_03 is after btnUpgrade.
    for (const char* control :
         {"btnInfiniteMode", "btnNextWeek", "btnRandomMode", "btnUpgrade", "machine_gun_03", "tab_cannon_tower",
          "cannon_02", "tab_sniper_tower", "tab_support_turret", "radar_02", "tab_support_ability",
          "sonic_strike.damage", "btnSkillCard", "sniper_reduce_cost", "btnShop", "btnOpenPackageAttendance"}) {
        Tap(game, control);
    }
    game.PressKey("Escape");
    for (const std::string tab : {"package", "gold", "energy", "ads", "item"}) Tap(game, "btnTab_" + tab);
    for (const char* dialog : {"btnBuy", "btnInfo"}) {
        Tap(game, dialog);
        game.PressKey("Escape");
    }
    // An entry without characters presses Escape and is filed as closing, so the screen that comes
    // back from under a dialog is looked at too. btnLanguage opens on top of btnSetting, and the
    // pair takes two such entries.
    for (const char* dialog :
         {"btnSetting", "btnLanguage", "", "", "btnDailyReward", "", "btnMission", "", "btnEventBlackFridayOffer", "",
          "btnEventBlackFridayEndless", "", "btnPlusCoin", "", ""}) {
        *dialog ? game.Tap(dialog) : game.PressKey("Escape");
        LookAt(game, *dialog ? dialog : "closing");
    }
    Tap(game, "btnGameTip");
    // Page 1 was looked at by the tap above, so the count starts at 2. The loop ends at the page
    // that no longer shows btnNext.
    for (int page = 2; game.IsShown("btnNext"); ++page) {
        game.Tap("btnNext");
        LookAt(game, fmt::format("tip {}", page));
    }
    game.PressKey("Escape");
    MenuDialogs(game);
}

void EveryScreen::MenuDialogs(HubGame& game) {
    Open(game, "PopupChangeNickName", [] { PopupManager::OpenPopup<PopupChangeNickName>(); });
    Open(game, "PopupCloudSave", [] { PopupManager::OpenPopup<PopupCloudSave>(); });
    Open(game, "PopupDeleteAccount", [] { PopupManager::OpenPopup<PopupDeleteAccount>(); });
    Open(game, "PopupDeletedAccount", [] { PopupManager::OpenPopup<PopupDeletedAccount>(); });
    Open(game, "PopupBanUser", [] { PopupManager::OpenPopup<PopupBanUser>(); });
    Open(game, "PopupReviewGame", [] { PopupManager::OpenPopup<PopupReviewGame>().SetData([] {}, [] {}); });
    Open(game, "PopupOutOfEnergy", [] { PopupManager::OpenPopup<PopupOutOfEnergy>(); });
}

void EveryScreen::Battle(GameModeType mode) {
    // The sixth stage has ground, road and a landing zone side by side.
    BattleGame battle(mode, mode == GameModeType::normal ? 6 : 3, {.size = size});
    SwitchLanguage();
    const std::string name = EnumName(mode);
    LookAt(battle, name + " battle");
    battle.Wait(8);
    LookAt(battle, name + " battle, later");
    if (mode == GameModeType::normal) {
        battle.PlaceTurret({9, 4});
        // The turret stands on 9,4, so the last of the three taps lands on it while the others
        // fall beside it. Each popup is closed before the next cell is tapped.
        for (const Vec2i cell : {Vec2i{10, 4}, {8, 4}, {9, 4}}) {
            battle.TapCell(cell);
            LookAt(battle, fmt::format("cell {},{}", cell.x, cell.y));
            battle.Tap("tilePopups/btnClose");
        }
        // Escape brings up the pause dialog, where btnHelp is. The two presses at the end close
        // the help and then the pause.
        battle.PressKey("Escape");
        Tap(battle, "btnHelp");
        battle.PressKey("Escape");
        battle.PressKey("Escape");
    }
    if (mode == GameModeType::random) {
        DealEveryCard(battle);
        Tap(battle, "btnRandomBox");
        battle.PressKey("Escape");
    }
    battle.PressKey("Escape");
    LookAt(battle, name + " pause");
    battle.PressKey("Escape");
    // The victory dialogs are opened with figures given here while the battle itself goes on
    // undecided, which is why it can still be lost below.
    const auto victory = [mode] {
        if (mode == GameModeType::normal) PopupManager::OpenPopup<PopupVictory>().SetData(2, 180, 40, true, {});
        if (mode == GameModeType::infinite) PopupManager::OpenPopup<PopupVictoryInfinite>().SetData(27);
        if (mode == GameModeType::random) PopupManager::OpenPopup<PopupVictoryRandom>().SetData();
    };
    victory();
    LookAt(battle, name + " victory");
    PopupManager::CloseAllPopup();
    battle.LoseBase();
    battle.Wait(2);
    LookAt(battle, name + " defeat");
}

/// A conveyor's worth at a time.
void EveryScreen::DealEveryCard(BattleGame& battle) {
    std::vector<ObjectIndex> kinds;
    for (const auto& row : ConfigManager::GetConfig<RandomModeItemConfig>().listConfigItems) {
        if (row.index != ObjectIndex::random_box) kinds.push_back(row.index);
    }
    for (const auto& row : ConfigManager::GetConfig<AbilityConfig>().listConfigItems) kinds.push_back(row.index);
    CardHand& hand = RandomBattle();
    // Must be above zero, since the loop advances by it. With 8 places and 20 kinds the rounds
    // start at 0, 8 and 16, and the last deals only 4.
    const auto capacity =
        static_cast<std::size_t>(ConfigManager::GetConfig<GeneralConfig>().random_mode_max_card_spawn_in_deck_list());
    for (std::size_t first = 0; first < kinds.size(); first += capacity) {
        // Walks a copy, because RemoveCard takes cards out of the list that would be walked.
        for (const Ref<ItemCardRandomPresenter>& card : std::vector(hand.itemCardRandomPresenters))
            hand.RemoveCard(*card);
        battle.Step();
        for (std::size_t i = first; i < std::min(first + capacity, kinds.size()); ++i) {
            hand.SpawnCard(kinds[i], false);
            const Ref<ItemCardRandomPresenter> card = hand.itemCardRandomPresenters.back();
            battle.Step();
            // The next card is dealt only when this one rests, so the look after the loop measures
            // no card in motion.
            battle.Until([&] { return !card->isRun; }, "the card to come to rest", 30);
        }
        LookAt(battle, fmt::format("cards from {}", EnumName(kinds[first])));
    }
}

TEST_P(EveryScreen, FitsEveryTextInItsBox) {
    {
        // Some languages are greeted by the terms first.
        GameDriver start({.language = GetParam()});
        // The block ends this game before Menu starts its own.
        start.Wait(3);
        if (start.IsShown("btnAgreeAllAndStart")) LookAt(start, "terms");
    }
    // A wide screen, and one whose canvas is taller than the reference.
    for (const Vec2i screen : {Vec2i{1920, 1080}, Vec2i{1024, 768}}) {
        size = screen;
        Menu();
        for (const GameModeType mode : {GameModeType::normal, GameModeType::infinite, GameModeType::random})
            Battle(mode);
    }

    // The findings of both sizes and all three modes are reported in one failure, so that a single
    // run shows them together.
    std::vector<std::string> lines;
    for (const auto& [finding, where] : findings) lines.push_back(fmt::format("at {}: {}", where, finding));
    if (!lines.empty()) ADD_FAILURE() << EnumName(GetParam()) << ":\n" << fmt::format("{}", fmt::join(lines, "\n"));
}

TEST_P(EveryScreen, ReadsTheButtonsOfARowAtOneSize) {
    // The size after shaping is compared, as a long label may be shrunk to fit its button while
    // its neighbour is not.
    const auto fontSize = [](const Node& button) { return button.GetInChildren<Text>()->Shaped().FontSize(); };
    for (const Vec2i screen : {Vec2i{1280, 720}, Vec2i{1024, 768}}) {
        HubGame game(Veteran, {.size = screen});
        SwitchLanguage();
        game.Tap("btnSetting");
        game.Wait(0.5);
        for (const auto& [left, right] : {std::pair{"btnCloudSave", "btnDeleteAcc"}, {"btnRate", "btnCustomeService"}})
            EXPECT_EQ(fontSize(game.Get(left)), fontSize(game.Get(right))) << left << " at " << screen.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::ValuesIn(Languages()),
                         [](const auto& language) { return EnumName(language.param); });

}  // namespace
}  // namespace redoubt
