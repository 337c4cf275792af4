#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/core/task.h"
#include "online/vendors/sign_in_services.h"

namespace redoubt {

struct SocialSignInConfig {
    static SocialSignInConfig instance();

    std::string webClientId;
};
BOOST_DESCRIBE_STRUCT(SocialSignInConfig, (), (webClientId))

/// One way of getting an ID token from the platform.
class ISocialSignIn : public Object {
public:
    virtual Task<std::string> SignIn() = 0;
    virtual Task<> SignOut() = 0;
    /// Once a frame.
    virtual void Update() {}
    virtual void NativeCallback_loginSuccess(const std::string& /*data*/) {}
    virtual void NativeCallback_loginFail(const std::string& /*data*/) {}
};

/// Asks the sign-in plugin. Sign-ins that overlap all end with its next answer.
class SocialSignIn_google : public ISocialSignIn {
public:
    /// The plugin answers through these two, which are to end up in the callbacks below.
    SocialSignIn_google(SignInPlugin::Answer onSuccess, SignInPlugin::Answer onFail)
        : callbackSuccessFunc(std::move(onSuccess)), callbackFailFunc(std::move(onFail)) {}

    Task<std::string> SignIn() override;
    Task<> SignOut() override;
    void NativeCallback_loginSuccess(const std::string& data) override;
    void NativeCallback_loginFail(const std::string& data) override;

private:
    SignInPlugin::Answer callbackSuccessFunc, callbackFailFunc;
    std::string loginNativeToken, loginNativeErrMsg;
    bool isAnswered = false;
};

/// Takes the device for the player.
class SocialSignIn_dummy : public ISocialSignIn {
public:
    Task<std::string> SignIn() override;
    Task<> SignOut() override { co_return; }
};

}  // namespace redoubt
