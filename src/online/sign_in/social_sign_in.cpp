/*
 * Gets a token for the player from the sign-in plugin, or takes the device's identifier instead.
 * The plugin answers through callbacks, which store the token or the error and set the flag that
 * `SignIn` waits for.
 */
#include "online/sign_in/social_sign_in.h"

#include "engine/core/log.h"
#include "engine/core/port.h"
#include "framework/json/settings.h"
#include "online/vendors/device_services.h"

namespace redoubt {

SocialSignInConfig SocialSignInConfig::instance() {
    return ReadSettings<SocialSignInConfig>("SocialSignInConfig");
}

Task<std::string> SocialSignIn_google::SignIn() {
    loginNativeToken.clear();
    loginNativeErrMsg.clear();
    // The old answer is cleared before the plugin is called; cleared afterwards, an answer given
    // during `Login` would be lost and the wait would not end.
    isAnswered = false;
    Port<SignInPlugin>::Get().Login(SocialSignInConfig::instance().webClientId, callbackSuccessFunc, callbackFailFunc);
    co_await WaitUntil([this] { return isAnswered; });
    // An empty token counts as a failure, even if the success callback brought it.
    if (loginNativeToken.empty()) Fail("[GoogleSignIn] {}", loginNativeErrMsg);
    co_return loginNativeToken;
}

Task<> SocialSignIn_google::SignOut() {
    Port<SignInPlugin>::Get().Logout(SocialSignInConfig::instance().webClientId);
    co_return;
}

void SocialSignIn_google::NativeCallback_loginSuccess(const std::string& data) {
    loginNativeToken = data;
    isAnswered = true;
}

void SocialSignIn_google::NativeCallback_loginFail(const std::string& data) {
    loginNativeErrMsg = data;
    isAnswered = true;
}

Task<std::string> SocialSignIn_dummy::SignIn() {
    co_return Port<DeviceBridge>::Get().UniqueIdentifier();
}

}  // namespace redoubt
