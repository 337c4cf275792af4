/*
 * Forwards static loads to the asset group of the shared instance, and maps kinds of art to their
 * catalogue folders. The named helpers end in LoadSprite or LoadTemplate, so their loads are
 * recorded in that one group, which OnDestroy releases. Loading therefore needs a live instance.
 */
#include "framework/assets/asset_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

bool IsTopRank(int rank) {
    return rank >= 1 && rank <= 3;
}

}  // namespace

void AssetManager::OnDestroy() {
    SceneSingleton::OnDestroy();
    assetGroup.ReleaseGroup();
}

Sprite AssetManager::LoadSprite(std::string_view parentPath, std::string_view assetName) {
    return instance->assetGroup.LoadSprite(parentPath, assetName);
}

std::string AssetManager::LoadText(std::string_view parentPath, std::string_view assetName) {
    return instance->assetGroup.LoadText(parentPath, assetName);
}

FontSet AssetManager::LoadLabelFont(std::string_view parentPath, std::string_view assetName) {
    return instance->assetGroup.LoadLabelFont(parentPath, assetName);
}

Template AssetManager::LoadTemplate(std::string_view parentPath, std::string_view assetName) {
    return instance->assetGroup.LoadTemplate(parentPath, assetName);
}

Template AssetManager::LoadTemplate(const std::string& assetRef) {
    return instance->assetGroup.LoadTemplate(assetRef);
}

void AssetManager::ProvideTemplate(std::string_view parentPath, std::string_view assetName, Template build) {
    std::string key = AssetGroup::Key(parentPath, assetName, AssetGroup::templateExtension);
    // The first template under a key stays, and a later `build` is dropped. This goes straight to
    // Templates, so it needs no instance and records no load.
    if (!Templates::Find(key)) Templates::Register(std::move(key), std::move(build));
}

Sprite AssetManager::LoadAbilityIcon(std::string_view name) {
    return LoadSprite("ui-sprite/ability-icon", name);
}

Sprite AssetManager::LoadItemIcon(std::string_view name) {
    // Gold and energy have a folder of their own. Any other name is taken for an ability, so an
    // unknown one fails in that folder.
    return name == "gold" || name == "energy" ? LoadSprite("ui-sprite/item-icon", name) : LoadAbilityIcon(name);
}

Sprite AssetManager::LoadIconColorFul(std::string_view name) {
    return LoadSprite("ui-sprite/icon-colorful", name);
}

Sprite AssetManager::LoadSkillCardIcon(std::string_view name) {
    return LoadSprite("ui-sprite/skill-card-icon", name);
}

Sprite AssetManager::LoadBlackFridayIcon(std::string_view name) {
    return LoadSprite("ui-sprite/black-friday", name);
}

Sprite AssetManager::LoadIconGold(int number) {
    // The number is not checked here: 3 asks for "ui-sprite/gold/icon-currency-3.png", and a
    // number without art throws at the lookup.
    return LoadIconGold(fmt::format("icon-currency-{}", number));
}

Sprite AssetManager::LoadIconGold(std::string_view name) {
    return LoadSprite("ui-sprite/gold", name);
}

Sprite AssetManager::LoadFlag(std::string_view currencyCode) {
    if (currencyCode.empty()) Fail("cannot load flag image because currency code is empty");
    return LoadSprite("sprite/flags", currencyCode);
}

Sprite AssetManager::LoadRankBackground(int rank) {
    // Rank 2 gives "bg_top_2", while 0 or 4 gives the plain "bg". Both branches yield a temporary
    // string that lives until LoadSprite returns, so the view passed to it stays valid.
    return LoadSprite("ui-sprite/rank", IsTopRank(rank) ? fmt::format("bg_top_{}", rank) : "bg");
}

Sprite AssetManager::LoadRankIcon(int rank) {
    // Unlike the background, the icon has no plain variant to fall back on, so other ranks stop
    // before a key is built.
    if (!IsTopRank(rank)) Fail("there're no icon for rank {}", rank);
    return LoadSprite("ui-sprite/rank", fmt::format("top_{}", rank));
}

Template AssetManager::LoadTip(std::string_view name) {
    return LoadTemplate("PopupGameTip/tips", name);
}

Template AssetManager::LoadSceneObj(std::string_view name) {
    return LoadTemplate("scene-object", name);
}

}  // namespace redoubt
