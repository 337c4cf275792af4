#pragma once

#include <array>

#include "config/enums/objects.h"
#include "engine/core/numbers.h"
#include "framework/stream/file_stream.h"

namespace redoubt {

struct ObjectBuff {
    BuffType buffType{};
    /// A factor: 1.2 is 20 % more.
    double value = 0;
    float buff_type_duration_time = 0;
};

struct ObjectDebuff {
    DebuffType debuffType{};
    /// A share: 0.3 takes 30 % off.
    float value = 0;
    float debuff_type_duration_time = 0;
};

/// The percentage that `amount` buffs of this factor add up to, truncated.
inline int StackedBuffPercent(double factor, int amount) {
    return TruncateTo((factor - 1) * amount * 100);
}

/// The buffs and debuffs of a turret or ability row. The first entry of a type counts; a missing type reads as 0.
template <int count>
struct ObjectEffects {
    using Buff = ObjectBuff;
    using Debuff = ObjectDebuff;
    static constexpr int BUFF_COUNT = count;
    static constexpr int DEBUFF_COUNT = count;

    double GetBuff(BuffType type) const {
        for (const Buff& buff : buffs) {
            if (buff.buffType == type) return buff.value;
        }
        return 0;
    }

    float GetDebuff(DebuffType type) const { return FindDebuff(type).value; }
    float GetDurationDebuff(DebuffType type) const { return FindDebuff(type).debuff_type_duration_time; }

    /// The range bonus and the slow-down in percent, as descriptions show them.
    double valueIncreaseAttack() const { return (GetBuff(BuffType::increase_attack_range_percent) - 1) * 100; }
    float valueDecreaseSpeed() const { return GetDebuff(DebuffType::decrease_enemy_move_speed_percent) * 100; }
    int GetStatPrecentBuffWithAmount(BuffType type, int amount) const {
        return StackedBuffPercent(GetBuff(type), amount);
    }

    std::array<Buff, BUFF_COUNT> buffs;
    std::array<Debuff, DEBUFF_COUNT> debuffs;

protected:
    void ReadOrWriteEffects(IFileStream& stream) {
        for (auto& [type, value, duration] : buffs) stream.ReadOrWrite(type, value, duration);
        for (auto& [type, value, duration] : debuffs) stream.ReadOrWrite(type, value, duration);
    }

private:
    Debuff FindDebuff(DebuffType type) const {
        for (const Debuff& debuff : debuffs) {
            if (debuff.debuffType == type) return debuff;
        }
        return {};
    }
};

}  // namespace redoubt
