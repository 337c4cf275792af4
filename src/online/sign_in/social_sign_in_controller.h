#pragma once

#include <memory>

#include "framework/common/scene_singleton.h"
#include "online/sign_in/social_sign_in.h"

namespace redoubt {

/// Gets the platform's ID token, from which the authentication service makes a user id.
class SocialSignInController : public SceneSingleton<SocialSignInController> {
public:
    /// Throws when the player cancels or the platform fails.
    Task<std::string> SignIn() { return impl->SignIn(); }
    Task<> SignOut() { return impl->SignOut(); }
    void NativeCallback_loginSuccess(const std::string& data) { impl->NativeCallback_loginSuccess(data); }
    void NativeCallback_loginFail(const std::string& data) { impl->NativeCallback_loginFail(data); }

private:
    void Awake() override;
    void Update() override { impl->Update(); }

    std::unique_ptr<ISocialSignIn> impl;
};

}  // namespace redoubt
