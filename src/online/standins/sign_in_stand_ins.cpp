#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/platform/preferences.h"
#include "online/standins/stand_in_config.h"
#include "online/standins/stand_ins.h"
#include "online/standins/test_dialog.h"
#include "online/vendors/sign_in_services.h"

namespace redoubt {
namespace {

/// Offers the one account of the settings. Its token is its name.
class TestAccountPicker : public SignInPlugin {
public:
    void Login(const std::string&, Answer onToken, Answer onError) override {
        Ask(std::move(onToken), std::move(onError)).Forget();
    }
    /// It asks every time, so it has nothing to forget.
    void Logout(const std::string&) override {}

private:
    static Task<> Ask(Answer onToken, Answer onError) {
        const std::string account = StandInConfig::instance().account;
        const bool accepted = co_await TestDialog::Ask({.glyph = "user",
                                                        .title = "uitext_standin_sign_in_title",
                                                        .message = "uitext_standin_sign_in_message",
                                                        .parameters = {account},
                                                        .accept = "uitext_standin_sign_in_accept"});
        accepted ? onToken(account) : onError("cancelled");
    }
};

/// Believes every token, and names the user after it: the same account is the same user after any wipe.
class TestAuthentication : public AuthenticationSdk {
public:
    std::optional<std::string> CurrentUserId() const override {
        return Preferences::Has(userKey) ? std::optional(Preferences::GetString(userKey)) : std::nullopt;
    }

    Task<std::string> SignIn(AuthCredential credential) override {
        if (credential.token.empty()) Fail("the credential has no token");
        Preferences::SetString(userKey, "test-" + credential.token);
        co_return *CurrentUserId();
    }

    Task<AuthCredential> GameCenterCredential() override {
        co_return AuthCredential{AuthCredential::Provider::gameCenter, StandInConfig::instance().account};
    }

    void SignOut() override { Preferences::Delete(userKey); }
    Task<> DeleteCurrentUser() override { co_return SignOut(); }

private:
    static constexpr const char* userKey = "STANDIN_USER";
};

}  // namespace

void ConnectSignInStandIns() {
    Port<SignInPlugin>::Connect<TestAccountPicker>();
    Port<AuthenticationSdk>::Connect<TestAuthentication>();
}

}  // namespace redoubt
