/*
 * Builds the scrolling list that cheat tabs fill with rows. The view binds `content`, and a tab's
 * `Start` then appends rows and switches to that node, so adding has to wait for the view.
 * Whole-number rows are also kept in `itemCheats`, which the set-all button walks; decimal rows
 * and switches are not.
 */
#include "devtools/cheats/cheat_tab.h"

#include "devtools/dev_views.h"

namespace redoubt {

View CheatTab::Rows() {
    return Well(ScrollDown(Column(Gap::Tiny).BIND(content))).Grow();
}

View CheatTab::Build() {
    return Column(Gap::None, Rows());
}

View CheatTab::RowsAbove(const View& footer) {
    return Column(Gap::Medium, Rows(), footer);
}

View CheatTab::SetAllButton() {
    return DevButton(Tone::amber, "Set all").Name("btnSetAll").Then([this](Node& node) {
        // The list is read at the click, so the button can be built before `Start` has added a
        // row.
        Subscribe(node.Require<Button>().onClick, [this] {
            for (const auto& row : itemCheats) row->PressSet();
        });
    });
}

void CheatTab::AddRow(CheatValue<std::int64_t> value, std::function<void(int)> action) {
    AddWideRow(std::move(value),
               [action = std::move(action)](std::int64_t number) { action(static_cast<int>(number)); });
}

void CheatTab::AddWideRow(CheatValue<std::int64_t> value, std::function<void(std::int64_t)> action) {
    itemCheats.emplace_back(AddItem<CheatToolSetValuePresenter>(*content, std::move(value), std::move(action)));
}

CheatToolSetValueDoublePresenter& CheatTab::AddDoubleRow(CheatValue<double> value, std::function<void(double)> action) {
    return AddItem<CheatToolSetValueDoublePresenter>(*content, std::move(value), std::move(action));
}

void CheatTab::AddSwitch(const std::string& name, const std::string& caption, bool isOn,
                         std::function<void(bool)> onChange) {
    Ref<Toggle> toggle;
    FormRow(Value(caption, TextStyle::Body), Switch().Name(name).BIND(toggle)).AddTo(*content);
    // Set before subscribing, so that showing the initial state cannot call `onChange`.
    toggle->SetIsOn(isOn);
    Subscribe(toggle->onValueChanged, std::move(onChange));
}

// The flag is held by reference and has to outlive the switch.
void CheatTab::AddSwitch(const std::string& name, const std::string& caption, Observable<bool>& flag) {
    AddSwitch(name, caption, flag.Get(), [&flag](bool isOn) { flag.Set(isOn); });
}

}  // namespace redoubt
