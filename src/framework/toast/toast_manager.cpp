#include "framework/toast/toast_manager.h"

#include <optional>
#include <ranges>

#include "engine/ui/canvas.h"

namespace redoubt {
namespace {

constexpr const char* localizedToast = "item";
constexpr const char* literalToast = "item-no-localized";
/// Between two literal toasts on screen at once.
constexpr float stackGap = 12;

}  // namespace

void ToastItem::Init(const std::string& msg, const TextParams& pars, bool isRichText, float setAnimDur) {
    ShowLabel(isRichText);
    txtMsg->SetKeyAndParameters(msg, pars);
    txtLegacyMsg->SetKeyAndParameters(msg, pars);
    PlayAnim(setAnimDur > 0 ? setAnimDur : animDur);
}

void ToastItem::InitNoLocalized(const std::string& msg) {
    ShowLabel(true);
    txtMsg->label().SetText(msg);
    PlayAnim(animDur);
}

void ToastItem::ShowLabel(bool isRichText) {
    txtMsg->SetActive(isRichText);
    txtLegacyMsg->SetActive(!isRichText);
}

void ToastItem::PlayAnim(float duration) {
    // Its height decides how far it pushes the toasts above it.
    RectOf(GetNode()).ForceLayout();
    const auto show = [this, &group = GetNode().GetOrAdd<CanvasGroup>()](float time) {
        constexpr float fadingShare = 0.12f;
        risen = animDist * Eased(animEase, time);
        ToastManager::instance->Arrange();
        group.alpha = Clamp01((1 - time) / fadingShare);
    };
    show(0);
    tween = Tween(*this, duration, show).SetEase(Ease::Linear).OnComplete([this] {
        ToastManager::instance->Despawn(*this);
    });
}

void ToastManager::Awake() {
    SceneSingleton::Awake();
    poolItems =
        GetNode().Add<ObjectPool>(ObjectPool::Entries{{localizedToast, buildToast}, {literalToast, buildToast}});
}

void ToastManager::DisplayToast(const std::string& msg, const TextParams& pars, bool isRichText, float setAnimDur) {
    ToastManager& manager = *instance;
    while (!manager.items.empty()) manager.Despawn(*manager.items.back());

    ToastItem& toast = manager.Spawn(localizedToast);
    try {
        toast.Init(msg, pars, isRichText, setAnimDur);
    } catch (...) {
        // Left as it is, the key would fail again at each change of language.
        toast.txtMsg->SetKey({});
        toast.txtLegacyMsg->SetKey({});
        manager.Despawn(toast);
        throw;
    }
}

void ToastManager::DisplayNoLocalizedToast(const std::string& msg) {
    instance->Spawn(literalToast).InitNoLocalized(msg);
}

ToastItem& ToastManager::Spawn(std::string_view kind) {
    return *items.emplace_back(poolItems->Spawn<ToastItem>(kind));
}

void ToastManager::Arrange() {
    // A newer toast starts its rise fast while an older one ends it slowly: the stack is worked out at every step.
    std::optional<float> belowTop;
    for (const Ref<ToastItem>& toast : std::views::reverse(items)) {
        RectTransform& rect = RectOf(toast->GetNode());
        const float half = rect.Height() / 2;
        const float center = belowTop ? std::max(toast->risen, *belowTop + stackGap + half) : toast->risen;
        rect.SetAnchoredPosition({0, center});
        belowTop = center + half;
    }
}

void ToastManager::Despawn(ToastItem& toast) {
    toast.Despawn();
    std::erase(items, &toast);
    poolItems->Despawn(toast.GetNode());
}

}  // namespace redoubt
