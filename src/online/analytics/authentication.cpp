#include "engine/core/port.h"
#include "online/analytics/firebase_controller.h"
#include "online/sign_in/social_sign_in_controller.h"

namespace redoubt {
namespace {

using Provider = AuthCredential::Provider;

AuthenticationSdk& Auth() {
    return Port<AuthenticationSdk>::Get();
}

}  // namespace

Task<std::string> FirebaseController::SignIn() {
    if (const std::optional<std::string> user = Auth().CurrentUserId()) co_return *user;
    co_return co_await DoSignIn();
}

Task<std::string> FirebaseController::DoSignIn() {
    co_return co_await Authen_google(co_await SocialSignInController::instance->SignIn());
}

Task<> FirebaseController::SignOut() {
    Auth().SignOut();
    co_await SocialSignInController::instance->SignOut();
}

Task<> FirebaseController::DeleteUser() {
    co_await DoSignIn();
    co_await DoDeleteUser();
}

Task<> FirebaseController::DoDeleteUser() {
    if (Auth().CurrentUserId()) co_await Auth().DeleteCurrentUser();
}

Task<std::string> FirebaseController::Authen_google(std::string idToken) {
    return Auth().SignIn({Provider::google, std::move(idToken)});
}

Task<std::string> FirebaseController::Authen_playGamesSignIn(std::string authCode) {
    return Auth().SignIn({Provider::playGames, std::move(authCode)});
}

Task<std::string> FirebaseController::Authen_gameCenterSignIn() {
    co_return co_await Authen_gameCenterSignIn(co_await GetGameCenterCredentials());
}

Task<std::string> FirebaseController::Authen_gameCenterSignIn(AuthCredential credential) {
    return Auth().SignIn(std::move(credential));
}

Task<AuthCredential> FirebaseController::GetGameCenterCredentials() {
    return Auth().GameCenterCredential();
}

Task<std::string> FirebaseController::Authen_signInWithApple(std::string identityToken, std::string authorizationCode,
                                                             std::string rawNonce) {
    return Auth().SignIn(
        {Provider::apple, std::move(identityToken), std::move(authorizationCode), std::move(rawNonce)});
}

}  // namespace redoubt
