/*
 * Keeps the completion flags of the tutorials together with lists of logged event names and tip
 * numbers. A caller asks the Is method, acts if the answer is false, and then calls the matching
 * Add method.
 */
#pragma once

#include "config/enums/tutorial.h"
#include "engine/core/ordered_map.h"
#include "player/models/base_player_model.h"

#include <string>
#include <vector>

namespace redoubt {

// Has a version of its own, so a record can gain fields without a change to the version of
// TutorialModel.
struct TutorialOtherBasicItem {
    Observable<bool> isCompleteTutorial;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(TutorialOtherBasicItem, (), (isCompleteTutorial))

/// The tutorials that the player has finished, and the events and tips that come only once. The caller saves.
class TutorialModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "TutorialModel";

    Observable<bool> isCompleteTutorial;
    // Set on load whenever isCompleteTutorial is true, so after that the first flag never stands
    // without this one.
    Observable<bool> isCompleteTutorialGameplay;
    std::vector<std::string> listTutorialLogged;
    std::vector<int> listGameTipsLogged;
    Observable<bool> isCompleteTutorialGameplayRandom;
    // Loading adds no entries of its own, so a tutorial type may have no record here.
    OrderedMap<TutorialType, TutorialOtherBasicItem> dTutorialOtherBasicItems;

    bool IsLogged(const std::string& eventName) const;
    void AddLogged(const std::string& eventName);
    bool IsGameTipLogged(int tip) const;
    void AddGameTipLogged(int tip);

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelLoaded() override;
};
// A new field has to be named here too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(TutorialModel, (),
                      (isCompleteTutorial, isCompleteTutorialGameplay, listTutorialLogged, listGameTipsLogged,
                       isCompleteTutorialGameplayRandom, dTutorialOtherBasicItems))

}  // namespace redoubt
