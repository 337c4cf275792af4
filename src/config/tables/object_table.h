#pragma once

#include <algorithm>
#include <vector>

#include "config/base_config.h"
#include "config/enums/objects.h"

namespace redoubt {

/// A table whose rows have an `index` and a `type`. The rows of one type, in table order, are its levels 1, 2, ...
template <class Row>
class ObjectTable : public BaseConfig<Row> {
public:
    using Rows = BaseConfig<Row>::Rows;

    const Row* GetObj(ObjectIndex index) const { return this->First(&Row::index, index); }

    /// Throws `std::out_of_range` for a level that the type does not have.
    const Row* GetObj(ObjectType type, int level) const {
        return GetAllObj(type).at(static_cast<std::size_t>(level) - 1);
    }

    int GetMaxLevel(ObjectType type) const { return static_cast<int>(GetAllObj(type).size()); }

    Rows GetAllObj(ObjectType type, const std::vector<ObjectIndex>& ignore = {}) const {
        return this->All(
            [&](const Row& row) { return row.type == type && std::ranges::count(ignore, row.index) == 0; });
    }

    Rows GetAllObj(const std::vector<ObjectType>& types) const {
        return this->All([&](const Row& row) { return std::ranges::count(types, row.type) > 0; });
    }

    Rows GetAllAbility() const {
        return GetAllObj(std::vector{ObjectType::spec_support_ability, ObjectType::support_ability});
    }

    std::vector<ObjectIndex> GetAllObjectIndex(ObjectType type, const std::vector<ObjectIndex>& ignore = {}) const {
        return Indexes(GetAllObj(type, ignore));
    }

    std::vector<ObjectIndex> GetAllEnemy() const {
        return Indexes(this->All([](const Row& row) { return IsEnemy(row.type); }));
    }

private:
    static std::vector<ObjectIndex> Indexes(const Rows& rows) {
        std::vector<ObjectIndex> indexes;
        for (const Row* row : rows) indexes.push_back(row->index);
        return indexes;
    }
};

}  // namespace redoubt
