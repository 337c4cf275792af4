#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/templates.h"
#include "framework/localization/localization_config.h"

namespace redoubt {

/// Shows the terms screen to a player who first starts the game in Korean. It lives in the loading scene.
class TermAndConditionManager : public Component {
public:
    static inline Ref<TermAndConditionManager> Instance;

    TermAndConditionManager();

    /// Ends once the terms are accepted and their acknowledgements closed, or at once if they are not due. Call it when
    /// the texts are loaded.
    Task<> OpenTerm();
    /// Acknowledges a changed consent to notifications, with today's date. `inGame` uses the shared dialog, and then
    /// ends once that is closed; otherwise it ends at once.
    static Task<> ShowConfirmPushNotification(std::string localizeKey, bool inGame);

    LocalizedSystemConfig localizedSystemConfig = LocalizedSystemConfig::instance();
    Template templatePopupTerm, templateConfirmNotice;
    bool alwaysShowTerm = false;

private:
    void Awake() override { Instance = this; }

    std::vector<Ref<Node>> notices;
};

}  // namespace redoubt
