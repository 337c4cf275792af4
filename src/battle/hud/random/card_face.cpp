/*
 * Builds the face of a card and paints it for a given kind. Build binds the parts and must run
 * first; Show then sets each part that depends on the card, both ways, so a face can be shown
 * again for another card. The card's own kind decides the frame, the name and the mirror mark,
 * while playsAs decides the picture and the turret details. Show leaves the selection's visibility
 * and the cooldown share as they are; ShowSelected and ShowCooldown set those.
 */
#include "battle/hud/random/card_face.h"

#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/general_config.h"
#include "config/tables/turret_config.h"
#include "engine/core/enum_names.h"
#include "framework/assets/asset_manager.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {
namespace {

constexpr Color boxGlow = Color::Hex(0xffc8ff);
/// Of the card's width, what its frame takes beside the captions.
constexpr float captionMargin = 12;

bool IsAbility(ObjectIndex kind) {
    return ConfigManager::GetConfig<AbilityConfig>().GetObj(kind) != nullptr;
}

// The order decides: a card from a box gets the box frame whatever it holds, and only then do
// turrets, abilities and the rest differ.
const char* FrameOf(ObjectIndex kind, bool isFromBox) {
    if (isFromBox) return "ui/picture/card_box";
    if (GetLevelTower(kind) > 0) return "ui/picture/card";
    return IsAbility(kind) ? "ui/picture/card_ability" : "ui/picture/card_special";
}

}  // namespace

// Abilities and turrets are settled first, by table and by level. Of what remains, a kind without
// a case, card_mirror included, gets an empty sprite.
Sprite CardIcon(ObjectIndex kind) {
    if (IsAbility(kind)) return AssetManager::LoadAbilityIcon(EnumName(kind));
    if (GetLevelTower(kind) > 0) return AssetManager::LoadIconTurret(kind);
    switch (kind) {
        case ObjectIndex::card_increase_damage: return AssetManager::LoadIconStat(UpgradeType::damage);
        case ObjectIndex::card_upgrade_turret: return AssetManager::LoadIconColorFul("icon-upgrade");
        case ObjectIndex::card_recover_life_time: return AssetManager::LoadIconColorFul("icon-time-life");
        default: return {};
    }
}

View CardFace::Build() {
    const auto small = [](const char* key) { return Label(key, TextStyle::Small, {0}).TextSize(Theme::smallestText); };
    const View shadow = Picture().Tint(Theme::ink.WithAlpha(0.8f)).BIND(imgCooldown).Then([this](Node&) {
        imgCooldown->fillMethod = FillMethod::Anticlockwise;
        // No shade until ShowCooldown gives it a share.
        imgCooldown->fillAmount = 0;
    });
    // Bound twice below: objLifeTime shows or hides the whole tag, and imgLifeTimeBg changes its
    // background.
    const View lifeTime = Row(2, Icon("clock", 28), small("uitext_random_mode_card_life_time").BIND(txtInfoLifeTime))
                              .Centered()
                              .Padding({6, 0, 10, 3})
                              .Background(TonedSprite("tag", Tone::slate))
                              .Height(38);
    const View captions = Column(Gap::None, small("").Wrapped().BIND(txtName),
                                 small("uitext_random_mode_card_level").Tint(Theme::gold).BIND(txtLv));
    return View()
        .Size(size.x, size.y)
        .Add(Highlight().BIND(imgSelect).Hidden(), Picture("ui/picture/card").BIND(imgBg),
             Icon("", 108).BIND(imgItem).Add(shadow).Pin(Anchor::Center, {0, 8}),
             captions.Width(size.x - captionMargin).Pin(Anchor::Bottom, {0, 22}),
             lifeTime.BIND(objLifeTime).BIND(imgLifeTimeBg).Pin(Anchor::Top, {0, -4}),
             Icon("ui-sprite/icon-colorful/icon-mirror", 58).BIND(objMirror).Pin(Anchor::Left, {-4, 34}),
             Icon("ui-sprite/icon-colorful/icon-random-box", 48).BIND(objRandom).Pin(Anchor::Right, {2, 34}));
}

void CardFace::Show(ObjectIndex kind, ObjectIndex playsAs, bool isFromBox) {
    objMirror->SetActive(kind == ObjectIndex::card_mirror);
    objRandom->SetActive(isFromBox);
    imgBg->SetSprite(Sprite(FrameOf(kind, isFromBox)));
    imgSelect->color = isFromBox ? boxGlow : Color::White();
    imgLifeTimeBg->SetSprite(Sprite(TonedSprite("tag", isFromBox ? Tone::violet : Tone::slate)));

    const std::string name = LocalizeHelper::GetNameCard(kind, IsAbility(kind));
    // A card without a name hides the line instead of keeping an empty one.
    txtName->GetNode().SetActive(!name.empty());
    txtName->SetKey(name);

    imgItem->SetSprite(CardIcon(playsAs));
    // A turret's picture has a wide margin, and would look small beside the others.
    imgItem->GetNode().SetLocalScale(GetLevelTower(playsAs) > 0 ? 1.2f : 1);
    // The shade is the same picture tinted dark, so it follows the item's outline. It must come
    // after the item's sprite is set, or it would keep the shape of the previous card.
    imgCooldown->SetSprite(imgItem->GetSprite());
    ShowTurretDetails(playsAs);
}

void CardFace::ShowTurretDetails(ObjectIndex kind) {
    const auto& turrets = ConfigManager::GetConfig<TurretConfig>();
    const TurretConfigItem* turret = turrets.GetObj(kind);
    const int level = GetLevelTower(kind);
    // A turret at its type's top level shows no life time: with a top level of 5, level 4 has the
    // tag and level 5 does not. The null test comes first because the rest reads turret->type.
    const bool wearsOut = turret && level != turrets.GetMaxLevel(turret->type);
    txtLv->GetNode().SetActive(turret != nullptr);
    txtLv->SetParameters({level});
    objLifeTime->SetActive(wearsOut);
    if (wearsOut) txtInfoLifeTime->SetParameters({ConfigManager::GetConfig<GeneralConfig>().GetTimeLifeTurret(kind)});
}

void CardFace::ShowSelected(bool selected) {
    imgSelect->GetNode().SetActive(selected);
}

// A share of 1 shades the whole picture and 0 none of it.
void CardFace::ShowCooldown(float share) {
    imgCooldown->fillAmount = share;
}

// The icon is pinned 8 above the card's middle, so this is not the centre of the card.
Vec2 CardFace::IconPosition() const {
    return imgItem->GetNode().Position();
}

}  // namespace redoubt
