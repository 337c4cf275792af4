/*
 * Covers the screen with a waiting notice while requests run, and turns their failures into a
 * result and a message. The functions build on one another through exceptions: Accepted makes one
 * out of a refused status, HoldTheScreen closes the notice and passes it on, and WaitForServer
 * logs it and yields false.
 */
#include "menu/account/server_wait.h"

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/kit.h"

namespace redoubt {

namespace {

class PopupServerWait : public BasePopup {
public:
    View Build() override {
        animType = AnimType::none;
        canCloseByBackKey = false;
        const View notice = Column(Gap::Medium, Spinning(Icon("ui/kit/spinner", 120), 1),
                                   Label("uitext_common_please_wait", TextStyle::Heading));
        return notice.Centered()
            .Background("ui/kit/veil", Theme::dimmer)
            .Fill(Insets::All(-Gap::Large))
            .Then(FadeInLate);
    }

private:
    /// A quick answer comes before there is anything to see.
    static void FadeInLate(Node& node) {
        CanvasGroup& group = node.Add<CanvasGroup>();
        group.alpha = 0;
        // A wait shorter than 0.25 s shows nothing; a longer one is at full strength after 0.45 s.
        TweenAlpha(group, 1, 0.2f).SetDelay(0.25f);
    }
};

}  // namespace

Task<> HoldTheScreen(std::function<Task<>()> exchange) {
    const Ref<PopupServerWait> notice = PopupManager::OpenPopup<PopupServerWait>();
    // The failure is kept until the notice is closed, so that both outcomes go through the same
    // ClosePopup.
    std::exception_ptr failure;
    try {
        co_await exchange();
    } catch (...) {
        failure = std::current_exception();
    }
    if (notice) notice->ClosePopup();
    if (failure) std::rethrow_exception(failure);
}

Task<bool> WaitForServer(std::function<Task<>()> exchange, std::string failureKey) {
    bool succeeded = true;
    try {
        co_await HoldTheScreen(std::move(exchange));
    } catch (const std::exception& error) {
        Log::Error("[account] {}", error.what());
        succeeded = false;
    }
    // Without a popup manager there is nothing to show the message with, and the caller still gets
    // false.
    if (!succeeded && PopupManager::instance) PopupYesNoOk::ShowOk(failureKey);
    co_return succeeded;
}

Task<> Accepted(Task<ServerAPIResponseStatus> request) {
    const ServerAPIResponseStatus status = co_await request;
    if (IsRefusal(status)) Fail("the server refused, status={}", EnumName(status));
}

}  // namespace redoubt
