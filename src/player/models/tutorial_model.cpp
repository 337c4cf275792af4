/*
 * Answers whether a tutorial event or game tip has been logged, adds new ones to the two lists,
 * and saves them with the completion flags. OnModelLoaded brings two of those flags into line, so
 * it has to run after ReadOrWrite has filled them.
 */
#include "player/models/tutorial_model.h"

#include "framework/stream/file_stream.h"
#include "player/models/records.h"

namespace redoubt {

void TutorialOtherBasicItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("TutorialOtherBasicItem", version, ModelVersion());
    stream.ReadOrWrite(isCompleteTutorial);
}

bool TutorialModel::IsLogged(const std::string& eventName) const {
    return Contains(listTutorialLogged, eventName);
}

void TutorialModel::AddLogged(const std::string& eventName) {
    AddOnce(listTutorialLogged, eventName);
}

bool TutorialModel::IsGameTipLogged(int tip) const {
    return Contains(listGameTipsLogged, tip);
}

void TutorialModel::AddGameTipLogged(int tip) {
    AddOnce(listGameTipsLogged, tip);
}

void TutorialModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(isCompleteTutorial, isCompleteTutorialGameplay, listTutorialLogged, listGameTipsLogged,
                       isCompleteTutorialGameplayRandom, dTutorialOtherBasicItems);
}

void TutorialModel::OnModelLoaded() {
    // A save with only the first flag set gains the second. The reverse is not derived: finished
    // gameplay alone leaves isCompleteTutorial as it is.
    if (isCompleteTutorial.Get()) isCompleteTutorialGameplay.Set(true);
}

}  // namespace redoubt
