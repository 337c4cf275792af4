#pragma once

#include <string>

#include "config/enums/modes.h"
#include "engine/core/observable.h"
#include "engine/scene/node.h"

namespace redoubt {

class TextRenderer;
class WorldBar;

/// The colours in which the developers' read-outs stand out from one theme's ground.
struct CheatThemeColor {
    MapTileTheme theme{};
    Color color;
    Color colorHp;
};

/// The hit points of an enemy or an obstacle. It shows only between the first damage and the last.
class HpBar : public Component {
public:
    static void Build(Node& node);

    void SetData(Node& followed, const Observable<float>& hp, float maxHp, const std::string& name, float speed,
                 float radius);
    void SetData(Vec2 posTarget, const Observable<float>& hp, float maxHp, const std::string& name, float radius);
    /// Gives an obstacle's bar back.
    void DestroyHp();
    /// For the battle's theme, or null.
    static const CheatThemeColor* GetTextColor();

private:
    void Start() override;
    void LateUpdate() override;
    void SetUpReadOuts(const std::string& name, float radius);
    void ShowHpText();
    void ShowSpeedText();

    Ref<WorldBar> slider;
    Ref<TextRenderer> txtHp;
    Ref<TextRenderer> txtName;
    Ref<TextRenderer> txtSpeed;
    Ref<TextRenderer> txtRadiusCollider;
    Ref<Node> objCollider;
    Ref<Node> target;
    Subscription hpSubscription;
    float shownHp = 0;
};

}  // namespace redoubt
