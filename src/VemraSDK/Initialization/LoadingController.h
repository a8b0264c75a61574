#pragma once

#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

class JsonNode;
struct UserSocialData;

/// Takes the app from the main scene's start to the first screen: consent, services, login, profile, remote
/// configuration, bundles, books list. A step that fails shows a message whose button repeats it.
class LoadingController : public GenericMBSingletone<LoadingController> {
public:
    /// Runs the chain from its first step.
    void StartupInitialization();
    /// Runs the chain from the login.
    void UserAuthorization();

protected:
    void OnStartAction() override;

private:
    /// The callback, dropped if the chain has been started again by the time it comes, and after its first call: the
    /// server hands the late reply of a request that the run before sent to the newest callback of its kind.
    template <class Callback> auto InThisRun(Callback callback);

    void OpenConsentPrompt();
    void AcceptGDPR();
    void InitializeServices();
    void SilentLoginUser(const UserSocialData& userData);
    void UserInitialization(const JsonNode& player, const UserSocialData& userData, bool isFirstLaunch);
    void ShowLoginError();
    void LoadIcons();
    void OfferFreshIcons();
    void LoadExtraAssets();
    void GetBooks();
    void ShowLibrary();

    int _run = 0;
    int _actualUserConsentVersion = 0;
    /// The player had accepted an older version of the consent.
    bool _isNewGdrp = false;
    bool _isNewUser = false;
    bool _isAcceptingGDRP = false;
    bool _isServicesInit = false;
};

} // namespace Fablekit
