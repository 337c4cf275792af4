/*
 * Decides whether the terms screen is due, waits until the player is through with it, and
 * acknowledges changes of consent. The terms view calls ShowConfirmPushNotification while it is
 * open, and the notices made there join the list that OpenTerm waits on.
 */
#include "online/terms/term_and_condition_manager.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "online/terms/term_and_condition_view.h"
#include "player/models/setting_model.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

// Missing or nonzero means that no start has yet passed OpenTerm, which then stores 0.
constexpr const char* canOpenKey = "CAN_OPEN_TERM";

// The reference turns false once its node is destroyed, so closed notices need not be taken off
// the list.
bool IsOpen(const Ref<Node>& notice) {
    return static_cast<bool>(notice);
}

SystemLanguage SavedLanguage() {
    return GetPlayerModel<SettingModel>().language.Get();
}

}  // namespace

TermAndConditionManager::TermAndConditionManager()
    : templatePopupTerm(Make<TermAndConditionView>()), templateConfirmNotice(Make<ConfirmNoticeView>()) {}

Task<> TermAndConditionManager::OpenTerm() {
    const bool isFirstStart = Preferences::GetInt(canOpenKey, 1) != 0;
    if (alwaysShowTerm || (isFirstStart && SavedLanguage() == SystemLanguage::Korean)) {
        // Shared, as the callback belongs to a view that is destroyed right after calling it,
        // while the wait still reads the flag.
        const auto closed = std::make_shared<bool>();
        Node& screen = AddLayer(GetNode(), UiLayer::Popups, View(templatePopupTerm));
        screen.Require<TermAndConditionView>().closeEvent = [closed] { *closed = true; };
        // The acknowledgements would leave with the loading scene, unread.
        co_await WaitUntil([this, closed] { return *closed && std::ranges::none_of(notices, IsOpen); });
    }
    // Written only after the wait, so a game quit on the terms screen shows it again next time. A
    // first start in another language clears it too, so a later change to Korean does not bring
    // the screen up.
    if (isFirstStart) Preferences::SetInt(canOpenKey, 0);
}

Task<> TermAndConditionManager::ShowConfirmPushNotification(std::string localizeKey, bool inGame) {
    const auto names = Instance ? Instance->localizedSystemConfig.data : LocalizedSystemConfig::instance().data;
    const auto name = std::ranges::find(names, SavedLanguage(), &LocalizedSystemConfigItem::language);
    if (name == names.end()) {
        Log::Error("[terms] the application has no name in {}", EnumName(SavedLanguage()));
        co_return;
    }

    const DateTime today = DateTime::Now();
    const TextParams parameters{today.Year(), today.Month(), today.Day(), name->appName};
    if (inGame) {
        const Ref<PopupYesNoOk> dialog = PopupYesNoOk::ShowOk(localizeKey, {.messageLocalizeParams = parameters});
        co_await WaitUntil([dialog] { return !dialog; });
        co_return;
    }

    // Unlike the in-game path, this one needs a living manager, for its node, its template and its
    // list.
    Node& notice = AddLayer(Instance->GetNode(), UiLayer::Popups + 1, View(Instance->templateConfirmNotice));
    notice.Require<ConfirmNoticeView>().msgKey = localizeKey;
    notice.Require<ConfirmNoticeView>().msgPars = parameters;
    Instance->notices.emplace_back(notice);
}

}  // namespace redoubt
