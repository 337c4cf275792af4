#pragma once

#include <string>

#include "config/base_config.h"
#include "config/enums/screens.h"

namespace redoubt {

/// One page of the help screen.
struct GameTipConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    std::string index;
    CategoryGameTipType type{};
    /// Counted from 1 across all categories.
    int tip_number = 0;
    std::string tip_text;
    std::string resource;
};

class GameTipConfig : public BaseConfig<GameTipConfigItem> {
public:
    const GameTipConfigItem* GetGameTip(int tip_number) const {
        return First(&GameTipConfigItem::tip_number, tip_number);
    }
    /// The number of the category's first tip; the largest int when it has none.
    int GetTipNumber(CategoryGameTipType type) const;
    int GetTipIndex(CategoryGameTipType type) const { return GetTipNumber(type) - 1; }
    int GetMaxTip() const { return Count(); }
};

}  // namespace redoubt
