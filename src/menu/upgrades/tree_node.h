#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class LevelStars;
class LocalizedText;
class Text;
class View;

/// What a node of the upgrade tree and a skill card have in common: their look.
class TreeNode : public Component {
protected:
    struct State {
        int level = 0, lvMax = 0;
        /// Its conditions are met.
        bool isOpen = true;
        bool isOwned = true;
        bool glows = false;
        /// The stars, and the level with them, can be hidden.
        bool showsStars = true;
        /// The level shows from 0 on, and not only once the first is bought.
        bool showsLevelZero = false;
        /// The stars are lit by tint, as the pages of the tips draw them.
        bool tintsStars = false;
        /// The key of "sold" or "max", once there is nothing more to buy.
        const char* finishedKey = nullptr;
        std::optional<int> cost{};
    };

    View BuildUpgradeNode(bool isStat);
    View BuildSkillCardNode();
    void Show(const State& state);

    Ref<Button> btnSelect;
    Ref<Image> img;
    Ref<LevelStars> layoutStar;
    Ref<Node> objSelect;

private:
    /// `face` holds `img`, and `layoutStar` if the node has levels. "Sold" and "max" hang at its foot, or else stand at
    /// its top.
    View BuildNode(const View& face, bool isFootTaken);

    Ref<Text> txtCost;
    Ref<LocalizedText> txtLv, txtPurchasedLocalize;
    Ref<Image> objNonOwer;
    Ref<Node> objLock, animLight, objLevel, objCost, txtPurchased;
    /// What holds `layoutStar`, where it is not on its own.
    Ref<Node> objStars;
};

/// A well on blueprint paper, for a tree to stand in.
View Blueprint(const View& content);

}  // namespace redoubt
