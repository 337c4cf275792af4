/*
 * Loads the steps of the guided tutorials and answers queries about them. Reading a row also fills
 * fields that have no column: the parsed positions, the number of places in use and whether the
 * step belongs to a battle. The queries then filter on the mode, the type and the enabled flag,
 * and work on whatever rows are loaded; just the coroutine waits for the table first.
 */
#include "config/tables/tutorial_config.h"

#include "config/tables/row_tools.h"

namespace redoubt {

namespace {

/// The ids of the steps that run in the menu.
constexpr std::string_view indexTutorialNotGamePlay[] = {
    "select_upgrade_btn",    "select_stage",         "select_start",         "select_upgrade_skill_card_btn",
    "select_skill_card_btn", "skill_card_introduce", "skill_card_unlock_01", "skill_card_unlock_02"};

// Turns a position cell into two numbers: "none" gives (-1, -1) and "120,-40" gives (120, -40).
// Pieces after the second are ignored.
std::pair<int, int> ParsePosition(const std::string& text) {
    if (text == "none") return {-1, -1};
    const std::vector<std::string> numbers = SplitText(text, ',');
    // Without this check a text with no comma would be read past the end of the list below.
    if (numbers.size() < 2) throw std::invalid_argument("\"" + text + "\" is neither none nor x,y");
    return {StaticUtils::StringToInt(numbers[0]), StaticUtils::StringToInt(numbers[1])};
}

}  // namespace

void TutorialConfigItem::LocationTutObject::SetPosition() {
    std::tie(x, y) = ParsePosition(tut_btn_position);
}

void TutorialConfigItem::LocationTutObject::SetPositionArrow() {
    std::tie(x_arrow, y_arrow) = ParsePosition(tut_arrow_position);
}

void TutorialConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(mission, gameModeType, type);
    // Both slots are always read or written, used or not, which keeps the later columns in place.
    for (auto& [trigger, value] : when_triggers) stream.ReadOrWrite(trigger, value);
    stream.ReadOrWrite(action_to_trigger, action_to_trigger_value, tut_text, location_space_text);
    for (LocationTutObject& place : location_tuts) {
        // Each position is parsed straight after its cell, so that an error names the right column.
        stream.ReadOrWrite(place.tut_location, place.tut_btn, place.tut_btn_position);
        place.SetPosition();
        stream.ReadOrWrite(place.direction_arm, place.tutorial_arrow, place.direction_arrow, place.tut_arrow_position);
        place.SetPositionArrow();
    }
    stream.ReadOrWrite(output_csv_data);

    // Derived from the slots on each pass and not stored in a column: with one slot set and the
    // other `none`, the count is 1.
    countStepTutorial =
        static_cast<int>(SlotsInUse(location_tuts, &LocationTutObject::tut_location, LocationTutorial::none).size());
    // Whatever is not in the menu list counts as a battle step, so a new menu step must have its
    // id added there.
    isTutorialGamePlay = std::ranges::count(indexTutorialNotGamePlay, mission) == 0;
}

bool TutorialConfigItem::IsHaveTabTutorial(TabTutorial tab) const {
    return FindBy(location_tuts, &LocationTutObject::tut_btn, tab);
}

TutorialConfig::Rows TutorialConfig::GetTutorialWithGameMode(GameModeType mode, TutorialType type) const {
    return All([&](const TutorialConfigItem& step) {
        return step.IsEnable() && step.gameModeType == mode && step.type == type;
    });
}

int TutorialConfig::CountTutorial(GameModeType mode, TutorialType type) const {
    return static_cast<int>(GetTutorialWithGameMode(mode, type).size());
}

Task<const TutorialConfigItem*> TutorialConfig::GetTutorialConfigItem(GameModeType mode, TutorialType type, int index) {
    // An empty table counts as not loaded yet. The condition holds `this`, so the table must
    // outlive the wait.
    co_await WaitUntil([this] { return !listConfigItems.empty(); });
    // `index` counts within the filtered steps, not the whole table. A negative one becomes a huge
    // unsigned number, so `at` throws for it too.
    co_return GetTutorialWithGameMode(mode, type).at(static_cast<std::size_t>(index));
}

int TutorialConfig::GetIndexMinTutorialGamePlay(GameModeType mode) const {
    if (mode == GameModeType::random) return 0;
    const auto* step = First([](const TutorialConfigItem& row) { return row.IsEnable() && row.isTutorialGamePlay; });
    // `First` points into `listConfigItems`, so the subtraction gives the row's position, with
    // menu steps and disabled rows counted. If the first battle step follows three such rows, the
    // result is 3.
    return step ? static_cast<int>(step - listConfigItems.data()) : -1;
}

const TutorialConfigItem* TutorialConfig::GetFirstTutorialWithType(TutorialType type) const {
    return First([type](const TutorialConfigItem& step) { return step.IsEnable() && step.type == type; });
}

std::vector<TutorialType> TutorialConfig::GetAllTutorialOtherNormalBasic() const {
    std::vector<TutorialType> types;
    for (const TutorialConfigItem& step : listConfigItems) {
        if (!step.IsEnable() || step.gameModeType != GameModeType::normal || step.type == TutorialType::basic) continue;
        // The steps of one tutorial share a type, so a type already listed is skipped.
        if (std::ranges::count(types, step.type) == 0) types.push_back(step.type);
    }
    return types;
}

}  // namespace redoubt
