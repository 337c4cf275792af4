#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/enums/shop.h"
#include "config/tables/object_table.h"

namespace redoubt {

/// A card that is no turret, or the random box.
struct RandomModeItemConfigItem : BaseConfigItem {
    static constexpr int BUFF_COUNT = 1;

    struct Buff {
        BuffType buffType{};
        double value = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    /// 0 for a type that the row lacks.
    double GetBuff(BuffType type) const { return buffs[0].buffType == type ? buffs[0].value : 0; }
    /// The percentage that `amount` such cards add up to, truncated.
    int GetStatPrecentBuffWithAmount(BuffType type, int amount) const;
    float GetCooldownTime() const { return cooldown_time_random_mode; }
    static int GetIndexToCondition(int i) { return i + 1; }

    ObjectIndex index{};
    ObjectType type{};
    std::array<Buff, BUFF_COUNT> buffs;
    float cooldown_time_random_mode = 0;
};

class RandomModeItemConfig : public ObjectTable<RandomModeItemConfigItem> {};

/// A named list from which cards are drawn by weight.
struct CardPool : BaseConfigItem {
    struct InitObject : ConfigRecord {
        void ReadOrWrite(IFileStream& stream, int version) override;

        ObjectIndex unit_type{};
        int item_rate = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    const InitObject* GetInitObject(ObjectIndex unit) const;

    std::string index_ref;
    std::vector<InitObject> init_objects;
};

class CardPoolTable : public BaseConfig<CardPool> {
public:
    const CardPool* GetConfig(std::string_view ref) const { return First(&CardPool::index_ref, ref); }
};

/// The pool that applies at one wave.
struct CardPoolOfWave : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    int wave = 0;
    std::string item_spawn_ref;
};

class CardPoolOfWaveTable : public BaseConfig<CardPoolOfWave> {
public:
    const CardPoolOfWave* GetConfig(int wave) const { return First(&CardPoolOfWave::wave, wave); }
};

/// The cards that the conveyor deals.
class RandomModeItemSpawnConfig : public CardPoolTable {};
class RandomModeItemSpawnWaveAppliedConfig : public CardPoolOfWaveTable {};
using RandomModeItemSpawnConfigItem = CardPool;
using RandomModeItemSpawnWaveAppliedConfigItem = CardPoolOfWave;

/// The cards that an exchange gives.
class RandomModeChangeItemConfig : public CardPoolTable {};
class RandomModeChangeItemWaveAppliedConfig : public CardPoolOfWaveTable {};
using RandomModeChangeItemConfigItem = CardPool;
using RandomModeChangeItemWaveAppliedConfigItem = CardPoolOfWave;

struct WeightedItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    ObjectIndex item_index{};
    int item_rate = 0;
};

/// A table that is one weighted list.
class WeightedItemTable : public BaseConfig<WeightedItem> {
public:
    const std::vector<WeightedItem>& GetListRandom() const { return listConfigItems; }
};

/// What the random box holds.
class RandomModeRandomBoxItemSpawnConfig : public WeightedItemTable {};
using RandomModeRandomBoxItemSpawnConfigItem = WeightedItem;

/// What a mirror card repeats before any card has been played.
class RandomModeCardMirrorItemSpawnConfig : public WeightedItemTable {};
using RandomModeCardMirrorItemSpawnConfigItem = WeightedItem;

/// An item of the shop inside a random-mode battle, priced in battle currency.
struct RandomModeShopConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    /// The name of the item's `ObjectIndex`.
    std::string index;
    PurchaseTypeRandomShop purchaseTypeRandomShop{};
    int purchasePrice = 0;
    int item_count = 0;
    std::string resource_name;
    std::string resource_file;
};

class RandomModeShopConfig : public BaseConfig<RandomModeShopConfigItem> {
public:
    const RandomModeShopConfigItem* GetShopCfg(std::string_view index) const {
        return First(&RandomModeShopConfigItem::index, index);
    }
};

}  // namespace redoubt
