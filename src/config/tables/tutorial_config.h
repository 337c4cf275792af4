#pragma once

#include <array>
#include <string>

#include "config/base_config.h"
#include "config/enums/modes.h"
#include "config/enums/tutorial.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace redoubt {

/// One step of a guided tutorial.
struct TutorialConfigItem : BaseConfigItem {
    static constexpr int WHEN_TRIGGER_COUNT = 2;
    static constexpr int LOCATION_TUT_COUNT = 2;

    struct WhenTriggerObject {
        TriggerTutorial when_trigger{};
        /// A stage, a wave, a time or a turret's name.
        std::string when_trigger_value;
    };

    /// A place that the step points at.
    struct LocationTutObject {
        /// Each derives its two numbers from its text: "none" (-1, -1) or "x,y". Any other text throws.
        void SetPosition();
        void SetPositionArrow();

        LocationTutorial tut_location{};
        TabTutorial tut_btn{};
        std::string tut_btn_position;
        DirectionType direction_arm{};
        TutorialArrow tutorial_arrow{};
        DirectionType direction_arrow{};
        std::string tut_arrow_position;

        int x = 0;
        int y = 0;
        int x_arrow = 0;
        int y_arrow = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    bool IsEnable() const { return output_csv_data == OutputCsvData::output; }
    bool IsHaveTabTutorial(TabTutorial tab) const;
    bool IsCompleteTutorial() const { return mission == "complete_tutorial"; }

    std::string mission;
    GameModeType gameModeType{};
    TutorialType type{};
    std::array<WhenTriggerObject, WHEN_TRIGGER_COUNT> when_triggers;
    ActiveTriggerTutorial action_to_trigger{};
    float action_to_trigger_value = 0;
    std::string tut_text;
    DirectionType location_space_text{};
    std::array<LocationTutObject, LOCATION_TUT_COUNT> location_tuts;
    OutputCsvData output_csv_data{};

    /// The number of places that the step points at.
    int countStepTutorial = 0;
    /// The step runs in a battle, not in the menu.
    bool isTutorialGamePlay = false;
};

/// The queries see only the enabled rows.
class TutorialConfig : public BaseConfig<TutorialConfigItem>, public Object {
public:
    /// The steps of one tutorial, in order.
    Rows GetTutorialWithGameMode(GameModeType mode, TutorialType type) const;
    int CountTutorial(GameModeType mode, TutorialType type) const;
    /// Waits until the table is loaded, then gives step `index`, from 0. Fails with `std::out_of_range` without it.
    Task<const TutorialConfigItem*> GetTutorialConfigItem(GameModeType mode, TutorialType type, int index);

    /// The step at which a restarted battle takes the tutorial up again: the position in the whole table of the first
    /// battle step, or -1. Always 0 in the random mode.
    int GetIndexMinTutorialGamePlay(GameModeType mode) const;
    const TutorialConfigItem* GetFirstTutorialWithType(TutorialType type) const;
    /// The campaign's tutorials other than the basic one, in order of first appearance.
    std::vector<TutorialType> GetAllTutorialOtherNormalBasic() const;
};

}  // namespace redoubt
