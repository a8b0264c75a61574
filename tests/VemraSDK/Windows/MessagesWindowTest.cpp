/*
 * Starts the app up to its consent prompt and checks how the messages window shares one layer
 * between that prompt, error and info messages, and the raycast lock. Each test gets the window
 * through `GUIController` after `LaunchToConsent`, opens or sets up something on it, and then taps
 * controls or looks for them.
 */
#include "VemraSDK/Windows/MessagesWindow.h"

#include "Support/ContentUpdateTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Network/DataProvider/ServerErrorWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

using Messages = ContentUpdateTest;

TEST_F(Messages, TheLayerStaysWhileAnythingOnItIsOpen) {
    LaunchToConsent();
    const Ref<MessagesWindow> window = GUIController::Instance()->MessagesWindow();
    window->UserConsentMessage_Close();
    EXPECT_FALSE(window->IsEnabled());

    // The lock is a state, not a count: three locks meet two unlocks in this test, and the layer
    // still closes at the end. The first unlock leaves it open because the message is showing.
    window->RaycastLock();
    window->RaycastLock();
    window->ShowNetworkError("retry", {});
    window->RaycastUnlock();
    EXPECT_TRUE(driver.Find("message_button"));

    window->RaycastLock();
    Tap("message_button");
    EXPECT_TRUE(window->IsEnabled());
    window->RaycastUnlock();
    EXPECT_FALSE(window->IsEnabled());
}

TEST_F(Messages, AMessageOverTheConsentPromptLeavesItShown) {
    LaunchToConsent();
    GUIController::Instance()->MessagesWindow()->ShowNetworkError("retry", {});
    // The prompt's text is still drawn under the message, but its toggle cannot be found as a
    // control until the message is dismissed.
    EXPECT_TRUE(Shows(UiText("consent_send")));
    EXPECT_FALSE(driver.Find("consent_toggle"));
    Tap("message_button");
    EXPECT_TRUE(driver.Find("consent_toggle"));
}

TEST_F(Messages, EachRefusalOfTheServerHasAPictureOfItsOwn) {
    LaunchToConsent();
    const SceneObject message =
        FieldOf<SceneObject>(GUIController::Instance()->MessagesWindow()->Object(), "infoMessage");
    // The messages are not closed between rounds, so each status must replace the picture that the
    // last one left.
    for (const auto& [status, picture] : std::vector<std::pair<GameServerStatus, std::string>>{
             {GameServerStatus::ServerIsOnMaintenance, "maintenance"},
             {GameServerStatus::UserBanned, "banned"},
             {GameServerStatus::AccountUsedInAnotherDevice, "account_used"},
             {GameServerStatus::AnotherServerError, "error"}}) {
        ShowServerErrorWindow(status);
        EXPECT_EQ(SpriteOn(message, "icon"), picture);
    }
}

TEST_F(Messages, ASetupReplacesTheActionsAndTheCloseButtonNeedsOne) {
    LaunchToConsent();
    const Ref<MessagesWindow> window = GUIController::Instance()->MessagesWindow();
    std::string pressed;
    window->ErrorMessage_Setup("Old", "", "Go", [&] { pressed += "old "; });
    window->ErrorMessage_Open();
    EXPECT_FALSE(driver.Find("message_close"));
    // The message is already open, and the info setup changes it in place: "old " must never be
    // added. Passing a last action is what makes the close button appear.
    window->InfoMessage_Setup(
        "New", "", "Go", [&] { pressed += "new "; }, E_UiMessageType::Info, [&] { pressed += "close"; });
    Tap("message_button");
    Tap("message_close");
    EXPECT_EQ(pressed, "new close");
}

TEST_F(Messages, TheSmallConsentFormTakesTheFullOnesPlace) {
    LaunchToConsent();
    bool accepted = false;
    GUIController::Instance()->MessagesWindow()->UserConsentMessage_OpenSmall([&] { accepted = true; });
    EXPECT_TRUE(Shows(UiText("consent_text_small")));
    EXPECT_FALSE(Shows(UiText("consent_text")));
    // The usual way of accepting must work on the small form too, and reach the callback given to
    // it.
    reader.AcceptConsent();
    EXPECT_TRUE(accepted);
}

} // namespace

} // namespace Fablekit
