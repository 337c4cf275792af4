/*
 * Draws one leaderboard row: place, flag, name, wave and coins. Build makes the empty row and
 * SetData fills it, and can fill it again, since it sets each part's visibility anew. A missing
 * standing or a flag that fails to load still leaves a complete row.
 */
#include "menu/modes/item_ranking_presenter.h"

#include "engine/core/log.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr int medalCount = 3;
constexpr const char* noValue = "--";
constexpr const char* srCoin = "ui/icon/coin";
constexpr const char* srCoinRandom = "ui/icon/crystal";

}  // namespace

View ItemRankingPresenter::Build() {
    // Medal and number share one spot, and SetData shows one of them.
    const View place = Stack(Icon({}, 66).BIND(imgTop3), Value({}, TextStyle::Heading).TextSize(34).BIND(txtRank));
    const View name = PlayerText({}, TextStyle::Small).TextSize(30).AlignText(Align::Start).BIND(txtName);
    const View coins =
        Row(Gap::Tiny, Icon({}, 30).BIND(imgCoin), Value({}, TextStyle::Small).TextSize(24).BIND(txtCoin));
    const View result =
        Column(-4, Label("menu_ranking_wave", TextStyle::Small, {noValue}).Tint(Theme::gold).BIND(txtClearWave), coins);
    return Row(Gap::Small, place.Width(72), Stack(Picture().BIND(imgFlag)).Size(54, 36),
               View().Add(name).With<RectMask>().Height(60).Grow(), result.AlignItems(Align::End).Width(170))
        .Padding({Gap::Small, 0, Gap::Medium, 4})
        .Background("ui/kit/card_amber")
        .Height(84);
}

void ItemRankingPresenter::SetData(const LeaderboardItemExtraData& player, const std::optional<Standing>& standing,
                                   GameModeType mode) {
    // No standing counts as rank 0, which is outside the medals. So rank 2 shows a medal, rank 4
    // its number and a missing standing the dashes.
    const int top = standing ? standing->top : 0;
    const bool hasMedal = top >= 1 && top <= medalCount;
    imgTop3->SetActive(hasMedal);
    txtRank->SetActive(!hasMedal);
    if (hasMedal) imgTop3->SetSprite(AssetManager::LoadRankIcon(top));
    if (!isOwn) GetNode().Require<Image>().SetSprite(AssetManager::LoadRankBackground(top));
    imgCoin->SetSprite(Sprite(mode == GameModeType::random ? srCoinRandom : srCoin));
    LoadFlag(player.country.value_or(""));
    txtName->SetText(player.nickname.value_or(""));
    txtRank->SetText(standing ? std::to_string(top) : noValue);
    txtClearWave->SetParameters({standing ? std::to_string(standing->result.wave) : noValue});
    txtCoin->SetText(standing ? std::to_string(standing->result.coin) : noValue);
}

// The code passed in is the player's country, despite the parameter's name.
void ItemRankingPresenter::LoadFlag(const std::string& currencyCode) {
    // An earlier call may have hidden the flag.
    imgFlag->SetActive(true);
    try {
        imgFlag->SetSprite(AssetManager::LoadFlag(currencyCode));
    } catch (const std::exception& error) {
        // A failed load costs the row just its flag. If the exception escaped, SetData would stop
        // before setting the name, rank and result.
        imgFlag->SetActive(false);
        Log::Error("{}", error.what());
    }
}

}  // namespace redoubt
