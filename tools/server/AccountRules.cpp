/*
 * Answers the requests about a device's account: consent, sign-in, profile, settings and deletion.
 * Each rule reads and changes the `Call` it is given, and replies through `Result` with a code of
 * its own path.
 */
#include "server/Profile.h"
#include "server/Rules.h"

namespace Fablekit::Server::Account {

Json CheckConsent(Call& call) {
    enum { NeverGiven, Current, Outdated };
    const int actual = call.settings.ConsentVersion;
    const std::optional<int> given = call.store.FindConsent(call.device);
    // With version 3 in force, a device that accepted 2 gets `Outdated`, one that accepted 3 gets
    // `Current`, and one with no record gets `NeverGiven`.
    return Result(!given ? NeverGiven : (*given >= actual ? Current : Outdated), {{"actual_version", actual}});
}

Json AcceptConsent(Call& call) {
    // An app that could not reach the check accepts version 0. It is let in, and asked again at its next launch.
    const int version = Call::Integer(call.Body(), "consent_version");
    if (version < 0 || version > call.settings.ConsentVersion)
        throw BadRequest("there is no such consent version");
    // The larger version is kept, so a late 0 cannot undo an accepted 2.
    call.store.SaveConsent(call.device, std::max(version, call.store.FindConsent(call.device).value_or(0)));
    return Result(1);
}

Json SignIn(Call& call) {
    enum { SignedIn = 1, Registered };
    if (Call::Text(call.Body(), "social_type") != "guest")
        throw BadRequest("only guests can sign in");
    const bool isNew = !call.HasAccount();
    if (isNew)
        Profile::Register(call);
    Slots::FillQueue(call);
    return Result(isNew ? Registered : SignedIn, Profile::Whole(call));
}

Json GetUser(Call& call) { return Result(1, Profile::Whole(call)); }
Json GetCurrency(Call& call) { return Result(1, Profile::Currencies(call)); }

Json AddUserData(Call& call) {
    enum { IdSent = 1, IdDenied };
    call.player.IdfaStatus = Call::Text(call.Body(), "advertising_id") == "denied" ? IdDenied : IdSent;
    return Result(1);
}

Json UpdateRemoteConfig(Call& call) {
    Json values = call.request.Form;
    // The server's settings are laid over the form's fields and win where both have a key.
    values.update(call.settings.RemoteConfig);
    return Result(1, {{"config", {{"remote_config", {{"main", values}}}, {"updated_cohort", Json::object()}}}});
}

Json Delete(Call& call) {
    call.store.Forget(call.device);
    // The player is saved after the rule returns, so the old one must be cleared here too.
    call.player = {};
    return Result(1);
}

} // namespace Fablekit::Server::Account
