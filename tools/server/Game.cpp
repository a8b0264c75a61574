/*
 * Answers API requests by finding the path in a table, loading the player of the sending device,
 * running the rule and wrapping its JSON in an envelope. A request for content skips the player
 * and reads a file. One mutex guards the shared state, and a player is loaded, caught up, changed
 * and saved inside one store transaction. Exceptions travel up to Answer, which turns them into
 * error replies.
 */
#include "server/Game.h"

#include "server/Profile.h"
#include "server/Rules.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace Fablekit::Server {
namespace {

constexpr std::string_view ContentPrefix = "/content/";

// The JSON library writes an enum as its number, so these values are what the app receives.
// WrongAccount goes out with HTTP code 200, so only the status tells it from a success.
enum class Status { Failed = 0, Ok = 1, WrongAccount = 4 };

/// How a request says who sends it.
enum class Sender { DeviceInBody, Device, Account };

struct Route {
    const char* Method;
    Json (*Rule)(Call&);
    Sender From = Sender::Account;
};

// Each path takes a single method. A row without a third value needs an account, because From
// defaults to Sender::Account.
const std::map<std::string, Route> Routes = {
    {"/api/user/check-consent", {"GET", Account::CheckConsent, Sender::Device}},
    {"/api/user/accept-consent", {"POST", Account::AcceptConsent, Sender::Device}},
    {"/api/user/social-auth", {"POST", Account::SignIn, Sender::DeviceInBody}},
    {"/api/user/get-user", {"GET", Account::GetUser}},
    {"/api/user/get-currency", {"GET", Account::GetCurrency}},
    {"/api/user/add-user-data", {"POST", Account::AddUserData}},
    {"/api/user/update-remote-config", {"POST", Account::UpdateRemoteConfig}},
    {"/api/user/delete", {"POST", Account::Delete}},
    {"/api/books/list", {"GET", Reading::ListBooks}},
    {"/api/user/start-book", {"POST", Reading::StartBook}},
    {"/api/user/save-book-progress", {"POST", Reading::SaveProgress}},
    {"/api/user/complete-last-chapter", {"POST", Reading::CompleteChapter}},
    {"/api/user/reset-book", {"POST", Reading::ResetBook}},
    {"/api/user/reset-last-chapter", {"POST", Reading::ResetChapter}},
    {"/api/buy/chapter", {"POST", Shop::BuyChapter}},
    {"/api/buy/chapter-for-keys", {"POST", Shop::BuyChapter}},
    {"/api/buy/chapter-for-crystals", {"POST", Shop::BuyMiniStory}},
    {"/api/buy/option", {"POST", Shop::BuyOption}},
    {"/api/buy/outfit", {"POST", Shop::BuyOutfit}},
    {"/api/buy/head", {"POST", Shop::BuyHead}},
    {"/api/buy/photo", {"POST", Shop::BuyPhoto}},
    {"/api/buy/audio-message", {"POST", Shop::BuyAudioMessage}},
    {"/api/user/open-photo", {"POST", Shop::DiscoverPhoto}},
    {"/api/user/open-audio-message", {"POST", Shop::DiscoverAudioMessage}},
    {"/api/user/girl-open", {"POST", Shop::MeetGirl}},
    {"/api/user/girl-relationship-upgrade", {"POST", Shop::UpgradeGirl}},
    {"/api/user/reward-user", {"POST", Rewards::ClaimStoryReward}},
    {"/api/user/get-free-daily-reward", {"POST", Rewards::ClaimDailyReward}},
    {"/api/user/activate-subscription-crystals", {"GET", Rewards::ClaimVipCrystals}},
    {"/api/user/roulette-results", {"POST", Slots::Upload}},
    {"/api/user/get-jackpot", {"GET", Slots::ClaimJackpot}},
    {"/api/dev/user/add-resources", {"GET", Rewards::ClaimDeveloperGift}},
    {"/api/dev/user/delete", {"GET", Account::Delete}},
};

// An unknown path, for example, gives {"status":0,"error":"there is no such path"}.
Reply Envelope(int code, Status status, const char* member, const Json& value) {
    // An error may quote bytes of the request that are not UTF-8.
    return {code, Json{{"status", status}, {member, value}}.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Failure(int code, const std::string& reason) { return Envelope(code, Status::Failed, "error", reason); }

void RequireUtf8(const std::string& text) {
    try {
        // The dump is made only for its exception, which the library throws on bytes that are not
        // UTF-8. Caught here it becomes a 400; the same text met while saving the player would end
        // as a 500.
        Json(text).dump();
    } catch (const Json::type_error&) {
        throw BadRequest("texts must be UTF-8");
    }
}

std::string DeviceOf(const Request& request, Sender sender) {
    const std::string device = sender == Sender::DeviceInBody ? Call::Text(Call::Parse(request.Body), "device_id")
                                                              : request.Header("device-id");
    if (device.empty())
        throw BadRequest("the device id is missing");
    RequireUtf8(device);
    return device;
}

/// The app names its account only once it has read the profile: until then the device speaks for itself.
bool IsOwnAccount(const Call& call, Sender sender) {
    const std::string claimed = call.request.Header("user-id");
    const bool namesNoOther = claimed.empty() || claimed == call.player.UserId;
    // Take a device without an account that sends some user id: a route that needs an account
    // refuses it here, while the consent and sign-in routes let it through below.
    if (sender == Sender::Account)
        return call.HasAccount() && namesNoOther;
    // An app that starts over after its account was deleted may still name it.
    return !call.HasAccount() || namesNoOther;
}

Reply ReadContent(const std::filesystem::path& folder, const std::filesystem::path& name) {
    // Joining an absolute name to the folder would drop the folder, as with "/content//etc", and a
    // ".." would climb out of it. Whole components are compared, so a file named "a..b" is still
    // found.
    const bool leavesFolder = name.is_absolute() || std::count(name.begin(), name.end(), "..") > 0;
    // With an error code the check returns false instead of throwing, so a path that cannot be
    // examined is a 404 too.
    std::error_code error;
    if (leavesFolder || !std::filesystem::is_regular_file(folder / name, error))
        return Failure(404, "there is no such file");
    std::ostringstream bytes;
    bytes << std::ifstream(folder / name, std::ios::binary).rdbuf();
    return {200, std::move(bytes).str(), name.extension() == ".json" ? "application/json" : "application/zip"};
}

} // namespace

// Shared by all requests and guarded by the mutex. WithPlayer takes the lock itself, so it must
// not be called while holding it: the mutex is not recursive.
struct Game::State {
    std::string contentFolder;
    Catalogue catalogue;
    Settings settings;
    Store store;
    TimeSource now;
    std::mt19937 random;
    std::mutex mutex;

    // A seed other than 0 makes the random sequence repeatable. ChangeSettings calls this too, so
    // any change of settings starts the sequence again.
    void Seed() { random.seed(settings.SlotSeed != 0 ? settings.SlotSeed : std::random_device()()); }

    /// One transaction, from reading the device's player to saving what the work made of it.
    void WithPlayer(const Request& request, const std::string& device, const std::function<void(Call&)>& work) {
        const std::scoped_lock lock(mutex);
        store.Transact([&] {
            Call call{request, settings, catalogue, store, random, now(), device};
            if (const auto stored = store.FindPlayer(device)) {
                Json::parse(*stored).get_to(call.player);
                Profile::CatchUp(call);
            }
            work(call);
            // Asked after the work, since the work may be what registers the account, as in
            // ChangePlayer. Requests that only read are saved as well, because CatchUp may have
            // granted something.
            if (call.HasAccount())
                store.SavePlayer(device, Json(call.player).dump());
        });
    }

    Reply Follow(const Route& route, const Request& request) {
        // One check covers both texts: '=' is ASCII, so it cannot complete a sequence that breaks
        // off at the end of the name.
        for (const auto& [name, value] : request.Form)
            RequireUtf8(name + '=' + value);
        Reply reply;
        WithPlayer(request, DeviceOf(request, route.From), [&](Call& call) {
            reply = IsOwnAccount(call, route.From)
                        ? Envelope(200, Status::Ok, "result_entity", route.Rule(call))
                        : Envelope(200, Status::WrongAccount, "error", "the user id is not this device's");
        });
        // Returned only after the transaction. If saving throws, the reply built inside is dropped
        // and Answer reports the error.
        return reply;
    }
};

Game::Game(const std::string& contentFolder, const std::string& dataFolder, TimeSource now) {
    // Loaded before the data folder is made, so a content folder that cannot be read leaves no new
    // folder behind.
    Catalogue catalogue = Catalogue::Load(contentFolder);
    std::filesystem::create_directories(dataFolder);
    // The braces fill State in the order of its members and leave random and mutex to their
    // defaults. Moving a member there means changing this list.
    _state.reset(new State{contentFolder, std::move(catalogue), Settings::Load(dataFolder + "/settings.json"),
                           Store(dataFolder + "/players.sqlite"), std::move(now)});
    _state->Seed();
}

// Defined here because the unique_ptr can delete State only where the type is complete.
Game::~Game() = default;

Reply Game::Answer(const Request& request) try {
    if (request.Method == "GET" && request.Path.starts_with(ContentPrefix)) {
        // Held while the file is read, so UseContent cannot swap the folder in between.
        const std::scoped_lock lock(_state->mutex);
        return ReadContent(_state->contentFolder, request.Path.substr(ContentPrefix.size()));
    }
    const auto route = Routes.find(request.Path);
    if (route == Routes.end())
        return Failure(404, "there is no such path");
    if (request.Method != route->second.Method)
        return Failure(405, std::string("this path takes ") + route->second.Method);
    return _state->Follow(route->second, request);
} catch (const BadRequest& error) {
    return Failure(400, error.what());
} catch (const std::exception& error) {
    return Failure(500, error.what());
}

void Game::UseContent(const std::string& folder) {
    const std::scoped_lock lock(_state->mutex);
    // The load comes first: if it throws, the old catalogue and the old folder stay together.
    _state->catalogue = Catalogue::Load(folder);
    _state->contentFolder = folder;
}

void Game::ChangeSettings(const std::string& json) {
    const std::scoped_lock lock(_state->mutex);
    _state->settings = _state->settings.With(Json::parse(json));
    _state->Seed();
}

std::string Game::ReadPlayer(const std::string& device) {
    const std::scoped_lock lock(_state->mutex);
    // The text is handed out as stored, without CatchUp, so refills that have come due since the
    // last request do not show.
    return _state->store.FindPlayer(device).value_or("null");
}

void Game::ChangePlayer(const std::string& device, const std::string& json) {
    _state->WithPlayer({}, device, [&](Call& call) {
        if (!call.HasAccount()) {
            call.store.SaveConsent(device, call.settings.ConsentVersion);
            Profile::Register(call);
        }
        // Runs after CatchUp or Register, so the named values win over what those granted.
        // {"jackpot_piece": 2} changes that count alone, and an unknown member throws before
        // anything of the player is saved.
        Json::parse(json).get_to(call.player);
    });
}

} // namespace Fablekit::Server
