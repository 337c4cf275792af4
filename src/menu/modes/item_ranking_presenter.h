#pragma once

#include <optional>
#include <string>

#include "config/enums/modes.h"
#include "engine/scene/component.h"
#include "player/controllers/leaderboard_controller.h"
#include "player/ports/server_types.h"

namespace redoubt {

class Image;
class LocalizedText;
class Text;
class View;

/// One row of a ranking. Its name and country come from other players, and are trusted with nothing.
class ItemRankingPresenter : public Component {
public:
    struct Standing {
        int top = 0;
        WaveAndCoin result;
    };

    /// The player's own row keeps its amber face, whatever the rank.
    explicit ItemRankingPresenter(bool isOwn = false) : isOwn(isOwn) {}

    View Build();
    /// A player who is not on the board has no standing, which shows as dashes.
    void SetData(const LeaderboardItemExtraData& player, const std::optional<Standing>& standing, GameModeType mode);

private:
    void LoadFlag(const std::string& currencyCode);

    bool isOwn;
    Ref<Image> imgTop3, imgFlag, imgCoin;
    Ref<Text> txtRank, txtName, txtCoin;
    Ref<LocalizedText> txtClearWave;
};

}  // namespace redoubt
