#include "framework/toast/toast_manager.h"

#include "engine/ui/ui_tweens.h"

namespace redoubt {
namespace {

constexpr const char* localizedToast = "item";
constexpr const char* literalToast = "item-no-localized";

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
    RectTransform& rect = RectOf(GetNode());
    rect.SetAnchoredPosition({});
    tween = TweenAnchoredPosition(rect, {0, animDist}, duration).SetEase(animEase).OnComplete([this] {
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

void ToastManager::Despawn(ToastItem& toast) {
    toast.Despawn();
    std::erase(items, &toast);
    poolItems->Despawn(toast.GetNode());
}

}  // namespace redoubt
