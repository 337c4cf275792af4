/*
 * Builds a dialog with two layouts stacked in the same place, of which each `SetData` overload
 * hides the one it does not fill. The overload for groups adds one row per stage to the error or
 * the change column. A click on a row opens another popup of this class and hands that stage's
 * lines to the second overload, which lists them one below the other. Both overloads only append,
 * so a second call on the same popup adds to the rows already there.
 */
#include "devtools/validator/popup_validate_data.h"

#include "devtools/dev_views.h"
#include "engine/core/enum_names.h"

namespace redoubt {
namespace {

constexpr Color clError = Color::Hex(0x8f2f35);
constexpr Color clChangedData = Color::Hex(0x2f5d9b);

View ItemValidateData(const std::string& text, bool isError) {
    // Only a least height is set, so a short line is still easy to hit while a long one can take
    // more room.
    return Stack(Value(text, TextStyle::Body).AlignText(Align::Start))
        .Padding(Gap::Large, Gap::Medium)
        .Background("ui/kit/fill", isError ? clError : clChangedData)
        .MinSize(0, Theme::touchSize);
}

View ListOf(const View& rows) {
    return Well(ScrollDown(rows)).Grow();
}

View Section(const std::string& title, const View& rows) {
    return Column(Gap::Small, SectionTitle(Value(title, TextStyle::Heading)), ListOf(rows)).Grow();
}

}  // namespace

View PopupValidateData::Build() {
    const View all = Row(Gap::Large, Section("Errors", Column(Gap::Small).BIND(parentError)),
                         Section("Changes", Column(Gap::Small).BIND(parentChangeData)))
                         .AlignItems(Align::Stretch);
    return Dialog(DevTitle("Content check"),
                  Stack(all.BIND(layoutAll), ListOf(Column(Gap::Small).BIND(parentDetailLog)).BIND(layoutDetail)),
                  {.width = 1760, .height = 920});
}

void PopupValidateData::SetData(const std::vector<LogValidateObj>& errors,
                                const std::vector<LogValidateObj>& changeDatas) {
    // Without this the empty detail list would lie over the two columns, as both share one stack.
    layoutDetail->SetActive(false);
    for (const LogValidateObj& group : errors) AddGroup(group, true);
    for (const LogValidateObj& group : changeDatas) AddGroup(group, false);
}

void PopupValidateData::SetData(const std::vector<std::string>& logs, bool isError) {
    layoutAll->SetActive(false);
    for (const std::string& line : logs) ItemValidateData(line, isError).AddTo(*parentDetailLog);
}

void PopupValidateData::AddGroup(const LogValidateObj& group, bool isError) {
    const std::string text = fmt::format("{} gameMode {} - stage {}", isError ? "[ERROR]" : "[CHANGE]",
                                         EnumName(group.gameMode), group.stage);
    Node& row =
        Pressable(ItemValidateData(text, isError)).Name("btnClick").AddTo(isError ? *parentError : *parentChangeData);
    // The handler keeps its own copy of the lines, because `group` is only a reference and may be
    // gone by the time of the click.
    Subscribe(row.Require<Button>().onClick,
              [lines = group.strs, isError] { PopupManager::OpenPopup<PopupValidateData>().SetData(lines, isError); });
}

}  // namespace redoubt
