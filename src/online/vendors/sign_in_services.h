#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"

namespace redoubt {

/// The platform's account picker.
class SignInPlugin {
public:
    using Answer = std::function<void(const std::string&)>;

    virtual ~SignInPlugin() = default;

    /// Always answers, later and once: with an ID token or with an error message.
    virtual void Login(const std::string& webClientId, Answer onToken, Answer onError) = 0;
    virtual void Logout(const std::string& webClientId) = 0;
};

/// A provider's proof of who the player is.
struct AuthCredential {
    enum class Provider { google, playGames, gameCenter, apple };

    Provider provider{};
    std::string token;
    std::string authorizationCode{}, rawNonce{};
};

/// The service that turns credentials into user ids. It remembers its user from run to run.
class AuthenticationSdk {
public:
    virtual ~AuthenticationSdk() = default;

    virtual std::optional<std::string> CurrentUserId() const = 0;
    /// Yields the user's id.
    virtual Task<std::string> SignIn(AuthCredential credential) = 0;
    virtual Task<AuthCredential> GameCenterCredential() = 0;
    virtual void SignOut() = 0;
    virtual Task<> DeleteCurrentUser() = 0;
};

}  // namespace redoubt
