#include "online/sign_in/social_sign_in_controller.h"

namespace redoubt {

void SocialSignInController::Awake() {
    SceneSingleton::Awake();
    // The plugin may answer after a reload has replaced this controller.
    const auto forwardTo = [self = Ref(this)](auto callback) {
        return [self, callback](const std::string& data) {
            if (self) std::invoke(callback, *self, data);
        };
    };
    impl = std::make_unique<SocialSignIn_google>(forwardTo(&SocialSignInController::NativeCallback_loginSuccess),
                                                 forwardTo(&SocialSignInController::NativeCallback_loginFail));
}

}  // namespace redoubt
