#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/ui/controls/recycler_view.h"
#include "framework/view/containers.h"

namespace redoubt {

/// A cell of a recycling list or grid. It also has a `View Build()`.
template <class T>
class IItemList : public Component {
public:
    virtual void SetData(const T& data) = 0;

    /// For what it follows of one datum: cleared before the cell is given another.
    Subscriptions disposables;
};

template <class T>
using IItemGrid = IItemList<T>;

/// Shows any number of `TData` with only as many `TItem` cells as are in view. Indexes outside the data throw.
template <class TItem, class TData>
class BasicAdapter : public RecyclerView {
public:
    BasicAdapter() {
        buildCell = Make<TItem>();
        bindCell = [this](Node& cell, int index) { UpdateViewsHolder(cell.Require<TItem>(), index); };
    }

    const std::vector<TData>& Data() const { return data; }
    /// Null while that item is out of view.
    TItem* ItemAt(int index) const {
        const Node* cell = CellAt(index);
        return cell ? cell->Get<TItem>() : nullptr;
    }

    void SetItems(std::vector<TData> items) {
        data = std::move(items);
        NotifyListChanged();
    }
    void NotifyListChanged() { SetItemCount(static_cast<int>(data.size())); }

protected:
    void Insert(int index, const std::vector<TData>& items) {
        data.insert(RangeAt(index, 0), items.begin(), items.end());
    }
    void Erase(int index, int count) {
        const auto first = RangeAt(index, count);
        data.erase(first, first + count);
    }

    std::vector<TData> data;

private:
    auto RangeAt(int index, int count) {
        if (index < 0 || count < 0 || count > std::ssize(data) - index)
            throw std::out_of_range("the range is outside the list");
        return data.begin() + index;
    }

    void UpdateViewsHolder(TItem& item, int index) {
        item.disposables.Clear();
        // The data may have shrunk since the last refresh.
        if (index < std::ssize(data)) item.SetData(data[index]);
    }
};

/// Every change shows at once.
template <class TItem, class TData>
class BasicGridAdapter : public BasicAdapter<TItem, TData> {
public:
    void AddItemAtLast(TData item) {
        this->data.push_back(std::move(item));
        this->NotifyListChanged();
    }
    void AddItemsAt(int index, const std::vector<TData>& items) {
        this->Insert(index, items);
        this->NotifyListChanged();
    }
    void RemoveItemsFrom(int index, int count) {
        this->Erase(index, count);
        this->NotifyListChanged();
    }

    int GetMaxCellsPreGroup() const { return this->CellsPerGroup(); }
    float GetSpacingInGroup() const { return Along(Across(this->Scroll().MainAxis()), this->style.gap); }
};

template <class TItem, class TData>
class BasicListAdapter : public BasicAdapter<TItem, TData> {
public:
    void AddItems(const std::vector<TData>& items) {
        this->data.insert(this->data.end(), items.begin(), items.end());
        this->NotifyListChanged();
    }
    void RemoveItem(int index) {
        this->Erase(index, 1);
        this->NotifyListChanged();
    }

    /// These five show only after `NotifyListChanged`.
    void AddItem(TData item) { this->data.push_back(std::move(item)); }
    void AddItemAt(int index, const TData& item) { this->Insert(index, {item}); }
    void AddItemsAt(int index, const std::vector<TData>& items) { this->Insert(index, items); }
    void RemoveItemsFrom(int index, int count) { this->Erase(index, count); }
    void Remove(const TData& item) {
        if (const auto found = std::ranges::find(this->data, item); found != this->data.end()) this->data.erase(found);
    }
};

/// A scroll view that the adapter fills: `Recycling<StageGrid>({.cellSize = {0, 160}, .cellsPerGroup = 5})`.
template <std::derived_from<RecyclerView> Adapter>
View Recycling(const RecyclerStyle& style, ScrollDirection direction = ScrollDirection::Vertical) {
    return View().With<ScrollRect>(direction).Then([style](Node& node) { node.Add<Adapter>().style = style; });
}

}  // namespace redoubt
