/*
 * Checks the server API of the app call by call: the request as it goes over the wire, the result
 * a reply turns into, the report to the crash log and the error window. `RequestCases` is a table
 * that one test walks through, and the fixture supplies the shared steps: `Ask` sends a request
 * and waits, `TakeReports` reads what was reported since the last look, and `ExpectWireForm`
 * compares the last request with its case. Replies are planted on the test server before the
 * request that should receive them. Reports left unread would turn up in the next check.
 */
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"

#include "Core/Helpers/DeviceIdHelper.h"
#include "Core/Helpers/EncryptionHelper.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Outside/RecordFile.h"
#include "Platform/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "VemraSDK/Authorization/UserSocialData.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using enum ClientResult;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

GameServerDataProvider& Api() { return *GameServerDataProvider::Instance(); }

/// A callback of either shape that notes its answers.
struct Answers {
    // Shared, because callbacks are passed by copy: what a copy notes has to be visible in the
    // object the test kept. This also lets a const `Answers` collect results.
    std::shared_ptr<std::vector<ClientResult>> Results = std::make_shared<std::vector<ClientResult>>();
    std::shared_ptr<JsonNode> Payload = std::make_shared<JsonNode>();

    // The default payload makes one object fit callbacks with and without data. Results pile up in
    // order, while the payload is that of the last call.
    void operator()(ClientResult result, const JsonNode& payload = {}) const {
        Results->push_back(result);
        *Payload = payload;
    }
};

enum class Wire { Get, Form, Json };
// What the callback receives besides the result: nothing, the whole `result_entity`, or only its
// `player` member.
enum class Hands { Nothing, Entity, Player };

struct RequestCase {
    std::string Path;
    std::function<void(Answers)> Send;
    Wire Transport;
    /// JSON is compared minified.
    std::string Body;
    Hands Payload;
    /// For the results 0 to 4. An absent one is reported and answered `Failed`.
    std::array<std::optional<ClientResult>, 5> Results;
};

std::string DeviceId() { return "qv_" + Application::Settings().UserId; }

// Pairs calls with their transport, body and outcomes. Positions in an outcome table are the
// server's result codes, and codes past the last one written stay absent, since the array fills up
// with empty optionals. A written `Failed` isn't the same as an absent entry: both answer
// `Failed`, but only the absent one is reported.
std::vector<RequestCase> RequestCases() {
    using enum Wire;
    using enum Hands;
    using Provider = GameServerDataProvider;
    using Table = decltype(RequestCase::Results);
    // These three wrap a member function pointer into a sender, for calls that take just a
    // callback, an id, or a book with a chapter.
    const auto plain = [](auto request) { return [request](Answers to) { (Api().*request)(to); }; };
    const auto withId = [](auto request) { return [request](Answers to) { (Api().*request)(to, "a&b"); }; };
    const auto ofChapter = [](auto request) { return [request](Answers to) { (Api().*request)(to, "b", "c"); }; };
    // The id `a&b` holds the form separator, so the comparison tells an escaped body from a raw
    // one: `&` has to arrive as `%26`.
    const std::string id = "id=a%26b", girl = "girl_id=a%26b", book = "book_id=a%26b";
    // Must stay minified, as this very text is encrypted for the expected `log` field.
    const std::string moves = R"([{"type":11,"multiple":2,"quest_chips":0},{"type":3,"multiple":1,"quest_chips":3}])";
    const Table onlyOne{std::nullopt, Success};
    const Table chapter{Error_NotEnoughKeys, Success, Success_ChapterIsFree, Error_AlreadyOwned};
    const Table item{Error_NotEnoughCurrency, Success, Error_AlreadyOwned};

    // clang-format off
    return {
        {"user/social-auth", [](Answers to) { Api().UserSocialAuth(SocialType::google, "7", "a@b.c", to); }, Json,
         JsonObject({{"device_type", "android"}, {"device_id", DeviceId()},
                     {"instance_id", DeviceIdHelper::GetDeviceIdMd5()}, {"social_type", "google"}, {"social_id", "7"},
                     {"social_mail", "a@b.c"}}).ToString(),
         Player, {std::nullopt, Success, Success_RegistrationComplete}},
        {"user/check-consent", plain(&Provider::CheckUserConsent), Get, "", Entity,
         {Failed, Success, Error_ActualConsentNotAccepted}},
        {"user/accept-consent", [](Answers to) { Api().AcceptUserConsent(to, 3); }, Json, R"({"consent_version":3})",
         Nothing, onlyOne},
        {"api/user/delete", plain(&Provider::DeleteAccount), Form, "", Nothing,
         {Success, Success, Success, Success, Success}},
        {"user/get-user", plain(&Provider::UserGetInfo), Get, "", Player, onlyOne},
        {"user/get-user", plain(&Provider::UserCheckAccount), Get, "", Nothing, onlyOne},
        {"user/get-currency", plain(&Provider::UserGetCurrency), Get, "", Entity, {Failed, Success}},
        {"user/update-remote-config",
         [](Answers to) { Api().UpdateRemoteConfig(to, OrderedMap<std::string>{{"z", "1"}, {"a", ""}}); }, Form,
         "z=1&a=", Entity, onlyOne},
        {"books/list", plain(&Provider::GetBooksList), Get, "", Entity, onlyOne},
        {"user/start-book", ofChapter(&Provider::UserStartBook), Json, R"({"book_id":"b","chapter_id":"c"})", Nothing,
         {Failed, Success_StartNewBook, Success}},
        {"user/save-book-progress", [](Answers to) { Api().UserSaveBookProgress(to, R"({"hero_name":"Аня"})"); }, Json,
         R"({"hero_name":"Аня"})", Nothing, {Failed, Success}},
        {"user/complete-last-chapter", ofChapter(&Provider::UserCompleteLastChapter), Form, "book_id=b&chapter_id=c",
         Nothing, {Error_BookWasNotStarted, Success_ChapterComplete, Success_BookComplete}},
        {"user/reset-book", withId(&Provider::UserResetBook), Form, book, Nothing, {Error_BookWasNotStarted, Success}},
        {"user/reset-last-chapter", withId(&Provider::UserResetLastChapter), Form, book, Entity,
         {Error_BookWasNotStarted, Success_ProgressWasClearedForBook, Success_ProgressWasClearedForChapter,
          Error_NotEnoughKeysForRestartChapter}},
        {"buy/chapter", withId(&Provider::BuyChapter), Form, id, Entity, chapter},
        {"buy/chapter-for-keys", withId(&Provider::BuyChapterForKeys), Form, id, Entity, chapter},
        {"buy/chapter-for-crystals", withId(&Provider::BuyChapterForCrystals), Form, id, Entity, chapter},
        {"buy/option", withId(&Provider::BuyOption), Form, id, Entity, item},
        {"buy/head", withId(&Provider::BuyHead), Form, id, Entity, item},
        {"buy/outfit", withId(&Provider::BuyOutfit), Form, id, Entity, item},
        {"buy/photo", withId(&Provider::BuyPhoto), Form, id, Entity, item},
        {"buy/audio-message", withId(&Provider::BuyAudioMessage), Form, id, Entity, item},
        {"user/open-photo", withId(&Provider::DiscoverPhoto), Form, id, Entity, {Error_AlreadyOwned, Success}},
        {"user/open-audio-message", withId(&Provider::DiscoverAudioMessage), Form, id, Entity,
         {Error_AlreadyOwned, Success, Error_AlreadyOwned}},
        {"user/girl-open", withId(&Provider::OpenGirl), Form, girl, Entity, {Error_UserNotFound, Success}},
        {"user/girl-relationship-upgrade", withId(&Provider::UpgradeGirlRelationship), Form, girl, Entity,
         {Error_UserNotFound, Success, Error_NotEnoughCurrency}},
        {"user/reward-user", withId(&Provider::UserRewardUser), Form, id, Entity, {Error_AlreadyRewarded, Success}},
        {"user/get-free-daily-reward", plain(&Provider::UserGetFreeDailyReward), Form, "", Entity,
         {Error_AlreadyRewarded, Success}},
        {"user/activate-subscription-crystals", plain(&Provider::ActivateSubscriptionCrystals), Get, "", Entity,
         {Error_NotAvailable, Success}},
        {"user/get-jackpot", plain(&Provider::UserGetJackpotReward), Get, "", Player,
         {Error_UserNotFound, Success, Error_JackpotNotReady}},
        {"user/roulette-results", [moves](Answers to) { Api().SendRouletteResult(to, JsonNode::Parse(moves)); }, Json,
         JsonObject({{"log", EncryptionHelper::Encrypt(moves)}}).ToString(), Entity,
         {Error_UserNotFound, Success, Error_Roulette_Moves_Not_Equal}},
    };
    // clang-format on
}

class GameServerDataProviderTest : public AppTest {
protected:
    void SetUp() override {
        LaunchToLibrary();
        // Lets requests still under way after the launch finish. The next line then discards their
        // reports, so a test starts with none pending.
        driver.Wait(1);
        TakeReports();
    }

    /// Sends a request and runs frames for long enough that every answer is in.
    Answers Ask(const std::function<void(Answers)>& send) {
        Answers answers;
        send(answers);
        // The limit is one second, and a request that is never answered leaves `Results` empty
        // instead of failing here.
        driver.WaitUntil([&] { return !answers.Results->empty(); }, 1);
        // One more frame, so that a second, unwanted answer would be noted too.
        driver.RunFrame();
        return answers;
    }

    Answers AskForProfile() {
        return Ask([](Answers to) { Api().UserGetInfo(to); });
    }

    /// What the crash reporter was told since the last call.
    std::vector<std::string> TakeReports() {
        std::vector<std::string> reports;
        // The whole file is read again on each call, and `_recordsTaken` marks where the previous
        // one stopped. Records other than exceptions are passed over but count as taken.
        const std::vector<JsonNode> records = RecordFile("crashes").ReadAll();
        for (; _recordsTaken < records.size(); ++_recordsTaken)
            if (records[_recordsTaken]["call"].Value() == "exception")
                reports.push_back(records[_recordsTaken]["message"].Value());
        return reports;
    }

    void ExpectWireForm(const RequestCase& expected) {
        const Server::Request sent = server.Last(expected.Path);
        EXPECT_EQ(sent.Path, (expected.Path.starts_with("api/") ? "/" : "/api/") + expected.Path);
        EXPECT_EQ(sent.Method, expected.Transport == Wire::Get ? "GET" : "POST");
        EXPECT_EQ(sent.Header("content-type"),
                  expected.Transport == Wire::Form ? "application/x-www-form-urlencoded" : "application/json");
        // Only JSON bodies are normalised by parsing. A form body has to match byte for byte,
        // order of fields included: `z=1&a=` keeps z before a.
        EXPECT_EQ(expected.Transport == Wire::Json ? JsonNode::Parse(sent.Body).ToString() : sent.Body, expected.Body);

        // The login request carries none of the three identity headers. It names the device and
        // the instance in its body instead.
        const bool isLogin = expected.Path == "user/social-auth";
        EXPECT_EQ(sent.Header("device-id"), isLogin ? "" : DeviceId());
        EXPECT_EQ(sent.Header("instance-id"), isLogin ? "" : DeviceIdHelper::GetDeviceIdMd5());
        EXPECT_EQ(sent.Header("user-id"), isLogin ? "" : server.Player()["user_id"].Value());
    }

private:
    size_t _recordsTaken = 0;
};

TEST_F(GameServerDataProviderTest, EveryRequestHasItsWireFormAndItsResults) {
    // The first consent check of the launch goes out without a user id, unlike the one compared in
    // the loop below.
    EXPECT_FALSE(server.Requests("check-consent").front().Headers.contains("user-id"));

    for (const RequestCase& request : RequestCases()) {
        for (int code = 0; code < std::ssize(request.Results); ++code) {
            SCOPED_TRACE(Format("{0}, result {1}", request.Path, code));
            // The entity serves as reply and as expectation: a request that hands over the player
            // must yield just the text "the player", one that hands over the entity all of it.
            const JsonObject entity({{"result", code}, {"player", "the player"}});
            server.Replace(request.Path, 200, JsonObject({{"status", 1}, {"result_entity", entity}}).ToString());
            const Answers answers = Ask(request.Send);

            // For `buy/chapter`, code 0 expects `Error_NotEnoughKeys` and no report, while code 4,
            // absent from its table, expects `Failed` and one report.
            const auto expected = request.Results[code];
            EXPECT_THAT(*answers.Results, ElementsAre(expected.value_or(Failed)));
            // A result that isn't in the table brings no payload, except for the consent check,
            // which hands over the entity even for codes 3 and 4.
            if (request.Payload == Hands::Nothing || (!expected && request.Path != "user/check-consent"))
                EXPECT_TRUE(answers.Payload->IsMissing());
            else
                EXPECT_EQ(answers.Payload->ToString(),
                          (request.Payload == Hands::Player ? entity["player"] : entity).ToString());
            if (expected)
                EXPECT_THAT(TakeReports(), IsEmpty());
            else
                EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("api: api/" + request.Path + ", ")));
        }
        SCOPED_TRACE(request.Path);
        // The planted reply has no part in the wire form, so looking at the last request of the
        // loop is enough.
        ExpectWireForm(request);
    }
}

TEST_F(GameServerDataProviderTest, TheAdvertisingIdIsSentAndItsCallerAnsweredWhateverTheResult) {
    // Codes 0 and 3 pass without a report and 4 is reported, but the callback, which takes no
    // result, runs once in each case.
    for (const int code : {0, 3, 4}) {
        server.ReplaceResult("add-user-data", code);
        EXPECT_EQ(Ask([](Answers to) { Api().SendAdvertisingId(true, [to] { to(Success); }); }).Results->size(), 1u);
        EXPECT_EQ(TakeReports().size(), code == 4 ? 1u : 0u);
    }
    const JsonObject body({{"advertising_id", Outside::Device().AdvertisingId()}, {"is_rewarded", 1}});
    ExpectWireForm({"user/add-user-data", {}, Wire::Json, body.ToString(), {}, {}});
}

TEST_F(GameServerDataProviderTest, DeveloperActionsAnswerTheirTwoResultsAndFailSilently) {
    for (const auto& [path, request] : {std::pair{"dev/user/delete", &GameServerDataProvider::ClearServerData},
                                        {"dev/user/add-resources", &GameServerDataProvider::RequestResources}}) {
        const auto send = [request = request](Answers to) { (Api().*request)(to); };
        // Together with the status below, this queues four replies, which the four requests use up
        // in this order: results 0, 1 and 2, then status 3.
        for (const int code : {0, 1, 2})
            server.ReplaceResult(path, code);
        server.ReplaceStatus(path, 3);
        EXPECT_THAT(*Ask(send).Results, ElementsAre(Error_UserNotFound));
        EXPECT_THAT(*Ask(send).Results, ElementsAre(Success));
        // Result 2 and status 3 bring no answer at all, so each of these two waits out the full
        // second.
        EXPECT_THAT(*Ask(send).Results, IsEmpty());
        EXPECT_THAT(*Ask(send).Results, IsEmpty());
        ExpectWireForm({path, {}, Wire::Get, "", {}, {}});
    }
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_FALSE(driver.Find("message_button"));
}

TEST_F(GameServerDataProviderTest, AnUnusableReplyIsReportedAndFailsWithoutAWindow) {
    // Columns: the reply, the status text expected in the report, and the reply as reported. A
    // body that isn't a JSON object counts as invalid, so `[1]` does too, while an object without
    // a status gives `Failed` and the unknown 77 stands as it is. The values of the user keys are
    // replaced by `***`, even in a text that can't be parsed.
    const struct {
        std::string body;
        std::string status;
        std::string reported;
    } cases[] = {{"", "ResponseBodyInvalid", ""},
                 {"<html>", "ResponseBodyInvalid", "<html>"},
                 {"[1]", "ResponseBodyInvalid", "[1]"},
                 {"{}", "Failed", "{}"},
                 {R"({"status":77})", "77", R"({"status":77})"},
                 {R"({"status":77,"user_id":"u-1","user_devices ":["d-1"]})", "77",
                  R"({"status":77,"user_id":"***","user_devices ":"***"})"},
                 {R"({"user_id": "u-1")", "ResponseBodyInvalid", R"({"user_id": "***")"}};
    for (const auto& [body, status, reported] : cases) {
        server.Replace("buy/photo", 200, body);
        EXPECT_THAT(*Ask([](Answers to) { Api().BuyPhoto(to, "p"); }).Results, ElementsAre(Failed)) << body;
        EXPECT_THAT(TakeReports(), ElementsAre(R"(api: api/buy/photo, data: {"id":"p"}, result: )" + reported +
                                               ", server status: " + status));
    }
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("message_button"));
}

TEST_F(GameServerDataProviderTest, EachErrorWindowRunsTheLoginAgain) {
    struct Case {
        int HttpCode;
        int Status;
        const char *Title, *Text, *Button;
    };
    // The HTTP code outweighs the body: 500 with status 1 is a network error. Status 4 must come
    // last, since it loses the local story that the earlier cases still expect, and the save is
    // written only once, before the loop.
    const Case cases[] = {{200, 2, "maintenance", "maintenance_text", "retry"},
                          {200, 3, "user_was_banned", "user_was_banned_text", "retry"},
                          {500, 1, "network_error", "network_error_text", "retry"},
                          {200, 4, "error_account_used_title", "error_account_used_desc", "ok_text"}};
    Preferences::SetString("LOCAL_SAVE", R"({"histories":{"iris_story":{}}})");

    for (const Case& error : cases) {
        SCOPED_TRACE(error.Title);
        server.Replace("get-user", error.HttpCode, JsonObject({{"status", error.Status}}).ToString());
        EXPECT_THAT(*AskForProfile().Results, ElementsAre(Failed));
        reader.Await(StoryReader::ControlShows("message_button"));
        driver.Wait(1);
        EXPECT_THAT(driver.Look().Texts,
                    testing::IsSupersetOf({UiText(error.Title), UiText(error.Text), UiText(error.Button)}));
        EXPECT_THAT(driver.Look().CutTexts, IsEmpty());
        EXPECT_FALSE(driver.Find("lighthouse"));

        const int logins = server.Count("social-auth");
        Tap("message_button");
        AwaitRequest("social-auth", logins + 1);
        reader.Await(StoryReader::ControlShows("lighthouse"));
        EXPECT_EQ(PlayerManager::Instance()->Player()->MiniBooks.Contains("iris_story"), error.Status != 4);
    }
}

TEST_F(GameServerDataProviderTest, ALoginLocksOutOtherRequestsUntilAnyReply) {
    const int profileReads = server.Count("get-user");
    // Even an empty and thus unusable reply ends the lock.
    server.Replace("social-auth", 200, "");
    const Answers login, refused;
    Api().UserSocialAuth(SocialType::guest, "", "", login);
    Api().UserGetInfo(refused);
    // Checked without running a frame: the refusal is answered inside the call itself, and the
    // request never reaches the server, as the count at the end shows.
    EXPECT_THAT(*refused.Results, ElementsAre(Failed));
    EXPECT_THAT(TakeReports(), ElementsAre("api: api/user/get-user, result: , server status: ClientIsLocked"));

    ASSERT_TRUE(driver.WaitUntil([&] { return !login.Results->empty(); }, 5));
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(R"("socialType":"guest","socialId":"","socialEmail":"")")));
    EXPECT_THAT(*AskForProfile().Results, ElementsAre(Success));
    EXPECT_EQ(server.Count("get-user"), profileReads + 1);
}

TEST_F(GameServerDataProviderTest, ANewerCallTakesTheSlotUnlessItsInputIsMissing) {
    server.ReplaceResult("buy/chapter", 2);
    server.ReplaceResult("buy/chapter-for-keys", 2);
    const Answers first, second, refused;
    Api().BuyChapter(first, "a");
    Api().BuyChapterForKeys(second, "b");
    // The four calls from here lack an input: an empty id, an empty chapter, no settings and no
    // moves. They fail at once and leave `second` as the receiver.
    Api().BuyChapterForCrystals(refused, "");
    Api().UserStartBook(refused, "book", "");
    Api().UpdateRemoteConfig(refused, std::nullopt);
    Api().SendRouletteResult(refused, JsonArray());
    EXPECT_THAT(*refused.Results, ElementsAre(Failed, Failed, Failed, Failed));

    driver.Wait(1);
    EXPECT_THAT(*first.Results, IsEmpty());
    // Both replies carry result 2, and both go to the newer callback, so it is answered twice and
    // `first` not at all.
    EXPECT_THAT(*second.Results, ElementsAre(Success_ChapterIsFree, Success_ChapterIsFree));
    EXPECT_EQ(server.Count("chapter-for-crystals") + server.Count("start-book") + server.Count("roulette-results"), 0);
}

} // namespace
} // namespace Fablekit
