#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/core/enum_names.h"
#include "engine/core/text_tools.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "framework/localization/localization_config.h"
#include "framework/localization/localization_controller.h"
#include "menu/account/popup_language.h"
#include "menu/hub_game.h"
#include "player/models/setting_model.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

std::vector<SystemLanguage> Languages() {
    return LocalizationConfig::instance().GetSupportedLanguages();
}

/// The keys that a language's own sources give a text.
std::set<std::string> TranslatedKeys(SystemLanguage language) {
    std::set<std::string> keys;
    const fs::path folder = fs::path(REDOUBT_CONTENT_DIR) / "text" / EnumName(language);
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
        const std::regex pattern(std::regex_replace(spelled, std::regex(R"(\{\d+\})"), R"(\w+)"));
        return std::ranges::any_of(keys, [&](const std::string& key) { return std::regex_match(key, pattern); });
    }
    if (spelled.ends_with('_'))
        return std::ranges::any_of(keys, [&](const std::string& key) { return key.starts_with(spelled); });
    return keys.contains(spelled);
}

TEST(TextKeys, EveryKeyThatTheCodeOrATableAsksForHasAText) {
    GameDriver game;
    const std::set<std::string> keys = KeyTable();
    // Names that look like keys and are none: a camera switch, and where an ad is offered.
    const std::set<std::string> others{"tutorial_isprogress", "combat_setting"};
    const std::regex quoted(fmt::format("\"({})\"", keyShape)), bare(keyShape);
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(REDOUBT_SOURCE_DIR)) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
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
    EXPECT_GT(seen, 300);
}

TEST(TextKeys, EveryLanguageTranslatesEveryEnglishKey) {
    const std::set<std::string> english = TranslatedKeys(SystemLanguage::English);
    ASSERT_GT(english.size(), 500u);
    for (const SystemLanguage language : Languages()) {
        std::vector<std::string> missing;
        std::ranges::set_difference(english, TranslatedKeys(language), std::back_inserter(missing));
        EXPECT_THAT(missing, IsEmpty()) << EnumName(language);
    }
}

/// The characters of a text that the fonts of a set cannot show, or that shape into nothing.
std::string WithoutGlyph(const std::string& text, FontSet set) {
    const ShapedText shaped(text, TextFormat{.fontSet = set});
    std::string lacking;
    for (std::size_t i = 0; i < shaped.characters.size(); ++i) {
        const char32_t character = shaped.characters[i];
        if (character >= ' ' && !shaped.styles[i].sprite && !FontFace::For(character, set))
            lacking += fmt::format(" U+{:04X}", std::uint32_t(character));
    }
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

/// Walks the menu's tabs and dialogs, and a battle, in one language, and names each text that does not fit its box.
class EveryScreen : public testing::TestWithParam<SystemLanguage> {
protected:
    void LookAt(Driver& game, std::string_view where) {
        game.Wait(0.6);
        EXPECT_THAT(game.OverflowingTexts(), IsEmpty()) << EnumName(GetParam()) << " at " << where;
    }

    /// As the language list does.
    void SwitchLanguage() {
        LocalizationController::instance->LoadLocalizationData(GetParam());
        GetPlayerModel<SettingModel>().language.Set(GetParam());
    }
};

TEST_P(EveryScreen, FitsEveryTextInItsBox) {
    {
        // Some languages are greeted by the terms first.
        GameDriver start({.language = GetParam()});
        start.Wait(3);
        if (start.IsShown("btnAgreeAllAndStart")) LookAt(start, "terms");
    }
    {
        HubGame game(Veteran);
        game.Tap("btnSetting");
        game.Tap("btnLanguage");
        game.Tap("btn" + EnumName(GetParam()));
        LookAt(game, "language");
        game.PressKey("Escape");
        for (const char* control : {"stage2", "btnInfiniteMode", "btnNextWeek", "btnRandomMode", "btnUpgrade",
                                    "machine_gun_03", "tab_support_turret", "tab_support_ability",
                                    "sonic_strike.damage", "btnSkillCard", "sniper_reduce_cost", "btnShop"}) {
            game.Tap(control);
            LookAt(game, control);
        }
        for (const std::string tab : {"package", "gold", "energy", "ads", "item"}) {
            game.Tap("btnTab_" + tab);
            LookAt(game, tab);
        }
        for (const char* dialog :
             {"btnSetting", "btnLanguage", "", "", "btnDailyReward", "", "btnMission", "", "btnGameTip", ""}) {
            *dialog ? game.Tap(dialog) : game.PressKey("Escape");
            LookAt(game, *dialog ? dialog : "closing");
        }
    }
    BattleGame battle;
    SwitchLanguage();
    LookAt(battle, "battle");
    battle.PressKey("Escape");
    LookAt(battle, "pause");
    battle.PressKey("Escape");
    battle.LoseBase();
    battle.Wait(2);
    LookAt(battle, "defeat");
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::ValuesIn(Languages()),
                         [](const auto& language) { return EnumName(language.param); });

}  // namespace
}  // namespace redoubt
