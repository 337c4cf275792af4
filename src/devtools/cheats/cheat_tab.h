#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/cheats/value_row.h"
#include "engine/core/observable.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {

/// A tab that is a list of rows. It adds them in `Start`, which is when it is first shown.
class CheatTab : public TabSelectPresenter {
public:
    View Build();

protected:
    /// The list, above whatever else the tab has.
    View RowsAbove(const View& footer);
    /// Applies every whole-number row, from the top.
    View SetAllButton();

    /// Every limit is within 32 bits.
    void AddRow(CheatValue<std::int64_t> value, std::function<void(int)> action);
    /// For an action that takes the row's whole number, also a text beyond the limit that only the row can read.
    void AddWideRow(CheatValue<std::int64_t> value, std::function<void(std::int64_t)> action);
    CheatToolSetValueDoublePresenter& AddDoubleRow(CheatValue<double> value, std::function<void(double)> action);
    /// A switch that acts at once. `name` is its node's.
    void AddSwitch(const std::string& name, const std::string& caption, bool isOn, std::function<void(bool)> onChange);
    void AddSwitch(const std::string& name, const std::string& caption, Observable<bool>& flag);

    /// The tints that tell one object's rows from the next one's.
    static constexpr Color blue{0, 0, 1, 1}, green{0, 1, 0, 1};

private:
    View Rows();

    Ref<Node> content;
    std::vector<Ref<CheatToolSetValuePresenter>> itemCheats;
};

}  // namespace redoubt
