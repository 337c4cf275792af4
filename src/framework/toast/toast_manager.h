#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/common/scene_singleton.h"
#include "framework/localization/localized_text.h"
#include "framework/pool/object_pool.h"

namespace redoubt {

/// A short notice that rises from the middle by `animDist` and goes.
class ToastItem : public Component {
public:
    void Init(const std::string& msg, const TextParams& pars, bool isRichText, float setAnimDur);
    void InitNoLocalized(const std::string& msg);
    void Despawn() { tween.Kill(); }

    Ref<LocalizedText> txtMsg;
    Ref<LocalizedLegacyText> txtLegacyMsg;
    float animDist = 110;
    float animDur = 2.2f;
    Ease animEase = Ease::OutCubic;

private:
    friend class ToastManager;

    void ShowLabel(bool isRichText);
    void PlayAnim(float duration);

    Tween tween;
};

/// Shows toasts, from a pool on its node.
class ToastManager : public SceneSingleton<ToastManager> {
public:
    /// `buildToast` gives a node its `ToastItem`.
    explicit ToastManager(Template buildToast) : buildToast(std::move(buildToast)) {}

    /// In place of every toast on screen. A duration of 0 is the toast's own. If the text fails, nothing is shown.
    static void DisplayToast(const std::string& msg, const TextParams& pars = {}, bool isRichText = true,
                             float setAnimDur = 0);
    /// A literal text, over the toasts on screen, which rise on as they were.
    static void DisplayNoLocalizedToast(const std::string& msg);

    void Despawn(ToastItem& toast);

private:
    void Awake() override;
    ToastItem& Spawn(std::string_view kind);

    Template buildToast;
    Ref<ObjectPool> poolItems;
    std::vector<Ref<ToastItem>> items;
};

}  // namespace redoubt
