/*
 * Checks that the pictures and sounds the game asks for by name can be found in the catalogue. Two
 * tests search the program's sources and texts with regular expressions, complete the keys they
 * find and hand them to NamesAPicture, without starting a game. The others start one through the
 * fixture and walk over enums, config tables and templates, loading or building what belongs to an
 * entry. Many of those calls carry no expectation of their own: a failed load shows as an
 * exception or as a log line that the fixture's listener turns into a failure.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "battle/abilities/ability_templates.h"
#include "battle/effects/effect_templates.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/hud/random/card_face.h"
#include "battle/projectiles/projectile_templates.h"
#include "battle/turrets/turret_templates.h"
#include "config/config_manager.h"
#include "config/enums/skill_cards.h"
#include "config/tables/event_configs.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/shop_configs.h"
#include "config/tables/turret_config.h"
#include "engine/assets/catalogue.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/assets/asset_manager.h"
#include "menu/upgrades/support_pictures.h"
#include "menu/upgrades/upgrade_item.h"
#include "support/game/game_driver.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit/surfaces.h"

// The pictures of the themes and the obstacles are checked with the map's tiles.
namespace redoubt {
namespace {

template <class Table>
const auto& RowsOf() {
    return ConfigManager::GetConfig<Table>().listConfigItems;
}

// Leaves out none, so that the loaders are not asked for an icon of "no value".
template <class Enum>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (Enum value : enumValues<Enum>) {
        if (value != Enum::none) names.emplace_back(EnumName(value));
    }
    return names;
}

/// Asking for what is not there either throws or is logged, and both fail the test.
class PicturesAndSounds : public testing::Test {
protected:
    // The game member is constructed before this body runs, so the listener is added to a game
    // that already exists.
    PicturesAndSounds() {
        // ADD_FAILURE does not stop the test, so one run can report several missing assets.
        Log::Listen([](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) ADD_FAILURE() << line;
        });
    }

    GameDriver game;
};

/// One way in which the code spells a key. The pattern's first group completes the folder.
struct Spelling {
    std::regex pattern;
    std::string folder;
    // Counts the matches over the whole source tree; the test fails if it stays at zero.
    int timesSeen = 0;
};

/// A key that is unfinished, because the code adds to it, must be the beginning of one.
bool NamesAPicture(const std::string& key) {
    // The key is cut at its first brace, so "ui/shop/card_{}" is searched as "ui/shop/card_".
    // Without a brace gap is npos, and substr keeps the whole key.
    const std::size_t gap = key.find('{');
    const bool unfinished = gap != key.npos || key.ends_with('_') || key.ends_with('/');
    if (unfinished) return !Catalogue::SpriteKeys(key.substr(0, gap)).empty();
    // A finished key may also name a folder, as long as some sprite lies under it.
    return Sprite::Find(key) || !Catalogue::SpriteKeys(key + '/').empty();
}

TEST(KeysInTheCode, EachNamesAPicture) {
    // Several patterns contain a closing bracket followed by a quote, which would end a plain raw
    // string, hence the delimiter re. An empty folder means that the literal spells the whole key;
    // otherwise the first group is appended, so Icon("coin") is looked up as "ui/icon/coin". The
    // first pattern refuses literals with a dot or a space, which keeps out file names and
    // sentences.
    Spelling spellings[] = {
        {std::regex(R"re("((ui|ui-sprite|sprite|tile|battle|editor)/[^". ]*)")re"), ""},
        {std::regex(R"re(\bIcon\("(\w+)")re"), "ui/icon/"},
        {std::regex(R"re(\b(?:Glyph\(|IconButton\(|GlyphButton\([\w:]+, )"(\w+)")re"), "ui/glyph/"},
        {std::regex(R"re(BattleSprite\((?:[^",]+, )?"([^"]+)")re"), "battle/"},
        {std::regex(R"re(LoadIconColorFul\("([^"]+)")re"), "ui-sprite/icon-colorful/"},
        {std::regex(R"re(TitleBanner\("(\w+)")re"), "ui/picture/"},
        {std::regex(R"re(\bDirection\([\w:]+, "(\w+)")re"), "ui/glyph/"},
        {std::regex(R"re((?:ProductCard\(|Build(?:Named)?Card\(|StepLook \w+\{)Tone::(\w+))re"), "ui/shop/card_"},
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(REDOUBT_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // A line with starts_with( compares a key with a prefix and does not ask for a
            // picture.
            const bool mayHoldAKey = line.find('"') != line.npos && line.find("starts_with(") == line.npos;
            // The paths quoted on preprocessor lines name headers, not pictures.
            if (line.starts_with('#') || !mayHoldAKey) continue;
            // Bound by reference, so that the count reaches the array and survives until the check
            // after the loops.
            for (auto& [pattern, folder, timesSeen] : spellings) {
                for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                    // Lines are searched one by one, so a call and its literal have to stand on
                    // the same line to be found.
                    EXPECT_PRED1(NamesAPicture, folder + match->str(1)) << entry.path();
                    ++timesSeen;
                }
            }
        }
    }
    // A pattern that no longer matches the code would let the test pass without checking anything.
    for (const Spelling& spelling : spellings) EXPECT_GT(spelling.timesSeen, 0) << spelling.folder;
}

TEST(KeysInTheTexts, EachInlinePictureExists) {
    const std::regex inline_picture(R"re(<sprite name=(\w+)>)re");
    int seen = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(REDOUBT_SOURCE_DIR) / "../content/text")) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), inline_picture), end; match != end; ++match) {
                // A tag that names coin is looked up as "ui-sprite/inline/coin".
                EXPECT_PRED1(NamesAPicture, "ui-sprite/inline/" + match->str(1)) << entry.path();
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(PicturesAndSounds, EveryKindOfThingHasItsIcon) {
    for (const std::string& name : NamesOf<AbilityIndex>()) AssetManager::LoadAbilityIcon(name);
    for (const std::string& name : NamesOf<NameItem>()) AssetManager::LoadItemIcon(name);
    for (const std::string& name : NamesOf<SkillCardIndex>()) AssetManager::LoadSkillCardIcon(name);
    for (const TurretConfigItem& turret : RowsOf<TurretConfig>()) {
        AssetManager::LoadIconTurret(turret.index);
        AssetManager::LoadTowerClassIcon(turret.type);
    }
    // Unlike the names above, this goes over the enum's values with none of them filtered out.
    for (ObjectIndex kind : enumValues<ObjectIndex>) CardIcon(kind);
    for (int rank : {1, 2, 3}) AssetManager::LoadRankIcon(rank);
    for (int rank : {1, 2, 3, 4}) AssetManager::LoadRankBackground(rank);
    // The shape and the tone together make the key, so a new tone needs a sprite in these four
    // shapes.
    for (Tone tone : enumValues<Tone>) {
        for (const char* shape : {"button", "round", "ribbon", "tag"})
            EXPECT_PRED1(NamesAPicture, TonedSprite(shape, tone));
    }
}

TEST_F(PicturesAndSounds, EveryRowOfATableHasItsPicture) {
    for (const ShopConfigItem& product : RowsOf<ShopConfig>()) {
        // The category decides which loader reads resource_file, as the same field serves several
        // picture folders.
        switch (product.category) {
            case CategoryType::gold:
            case CategoryType::special: AssetManager::LoadIconGold(product.resource_file); break;
            case CategoryType::package: AssetManager::LoadBlackFridayIcon(product.resource_file); break;
            default: AssetManager::LoadItemIcon(product.resource_file);
        }
    }
    for (const ShopPackageConfigItem& package : RowsOf<ShopPackageConfig>()) {
        for (const auto& item : package.lItem) AssetManager::LoadItemIcon(item.index);
        // Days count from 1: a package that is received for 3 days asks for gold pictures 1, 2 and
        // 3.
        for (int day = 1; day <= package.GetCountDaysRecevied(); ++day) AssetManager::LoadIconGold(day);
    }
    for (const auto& offer : RowsOf<EventOfferConfig>()) AssetManager::LoadBlackFridayIcon(offer.resource_file);
    for (const EventPackageConfigItem& package : RowsOf<EventPackageConfig>()) {
        // A gold reward takes its picture from the gold icons; other rewards are looked up among
        // the ability icons.
        for (const auto& [item, count, picture] : package.ListReward())
            item == "gold" ? AssetManager::LoadIconGold(picture) : AssetManager::LoadAbilityIcon(picture);
    }
    for (const ObjectsUpgradeConfigItem& object : RowsOf<ObjectsUpgradeConfig>()) {
        // Calling front() requires that an object has at least one upgrade type. The picture
        // itself is dropped, since asking for it is the check.
        for (const auto& upgrade : object.objectUpgradeTypes.front().lUpgrade)
            UpgradeItem{.index = object.index, .stat = upgrade.type}.Picture();
    }
}

TEST_F(PicturesAndSounds, EverythingOnTheBattlefieldHasItsPictures) {
    // The built objects hang under an inactive parent; building them is what asks for their
    // pictures.
    Node& asleep = Scenes::Active().AddChild();
    asleep.SetActive(false);
    // A braced list in a range-for needs elements of one type, so the turrets and abilities, whose
    // entries have another shape, get loops of their own.
    for (const auto& pool : {EnemyTemplates(), BulletTemplates(), BulletShellTemplates(), ExplosionTemplates(),
                             ImpactTemplates(), TraceTemplates()}) {
        for (const auto& entry : pool) Instantiate(entry.build, asleep);
    }
    for (const auto& [type, levels] : TurretTemplates()) {
        for (const Template& level : levels) Instantiate(level, asleep);
    }
    for (const auto& [ability, build] : AbilityTemplates()) Instantiate(build, asleep, EnumName(ability));
}

TEST_F(PicturesAndSounds, EachSupportTurretsSceneHasItsPictures) {
    for (ObjectType support : {ObjectType::radar_tower, ObjectType::time_warping_tower})
        SupportPicture(support).AddTo(Scenes::Active());
}

TEST_F(PicturesAndSounds, EveryAudioKeyHasItsClip) {
    for (AudioKey key : enumValues<AudioKey>) {
        if (key == AudioKey::none) continue;
        // The final dot ends the clip's name, so that "hit" does not also find the files of
        // "hit_2".
        const std::vector<std::string> files = Catalogue::TextKeys("audio/" + AudioConfig::GetClip(key) + '.');
        // Two files would leave the choice of clip open. With no file at all, front() below would
        // read an empty vector, so the test has to stop here.
        ASSERT_THAT(files, testing::SizeIs(1)) << EnumName(key);
        // A file may exist and still hold next to nothing, so its size is checked too.
        EXPECT_GT(Catalogue::FindText(files.front())->size(), 1000u) << files.front();
    }
}

}  // namespace
}  // namespace redoubt
