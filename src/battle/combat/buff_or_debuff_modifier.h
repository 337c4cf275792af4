#pragma once

#include <vector>

namespace redoubt {

/// The factors that act on one stat: 1.2 is 20 % more, 0.7 is 30 % less. The same factor may be there several times.
class BuffOrDebuffModifier {
public:
    static constexpr float numberNormal = 1;

    /// Cumulative factors all multiply; otherwise only the strongest buff and the strongest debuff count.
    explicit BuffOrDebuffModifier(bool isCumulative = false) : isCumulative(isCumulative) {}

    void AddBuff(float factor) { buffModifiers.push_back(factor); }
    void AddDebuff(float factor) { debuffModifiers.push_back(factor); }
    /// These remove one entry that is exactly equal, if there is one.
    void RemoveBuff(float factor);
    void RemoveDebuff(float factor);
    void Clear();

    bool isHaveBuff() const { return !buffModifiers.empty(); }
    bool isHaveDebuff() const { return !debuffModifiers.empty(); }
    float GetBuffModifier() const;
    float GetDebuffModifier() const;
    /// What the stat is multiplied by.
    float GetModifier() const { return GetBuffModifier() - (numberNormal - GetDebuffModifier()); }

private:
    std::vector<float> buffModifiers;
    std::vector<float> debuffModifiers;
    bool isCumulative;
};

}  // namespace redoubt
