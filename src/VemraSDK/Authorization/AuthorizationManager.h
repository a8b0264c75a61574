#pragma once

#include "VemraSDK/Authorization/UserSocialData.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

struct SDKConfiguration;

/// The place for social logins. No network is wired in, so every login is answered at once, as a guest.
class AuthorizationManager : public ObjectInstance<AuthorizationManager> {
public:
    using LoginAction = std::function<void(const UserSocialData&)>;

    void Initialize(const SDKConfiguration&) {}
    void Logout() {}

    void FastLoginUser(SocialType, const LoginAction& onSuccess, const Action& /*onFailure*/) {
        Invoke(onSuccess, UserSocialData());
    }

    void LoginUser(SocialType socialType, LoginAction onSuccess, Action onFailure) {
        _onSuccess = std::move(onSuccess);
        _onFailure = std::move(onFailure);
        FastLoginUser(socialType, _onSuccess, _onFailure);
    }

private:
    LoginAction _onSuccess;
    Action _onFailure;
};

} // namespace Fablekit
