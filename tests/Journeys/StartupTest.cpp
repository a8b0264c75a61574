/*
 * Drives the app's start against a test server whose replies can be held, replaced or dropped,
 * then judges the result by the screen, the server's requests, the outside services' records and
 * the files in the data folder. Faults for the first requests are set before the launch, while
 * holds meant for a later run are set once the earlier run has passed that step. Request counts
 * add up over reruns and earlier launches, so an expected count shows both that a step ran and
 * that it did not run again. The parameterised fixtures build on the same helpers and take their
 * cases from tables whose rows also name the tests.
 */
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Strings.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Outside/RecordFile.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/ContentUpdateTest.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

#include <filesystem>

namespace Fablekit {
namespace {

using namespace testing;

/// One field of each record of a kind that an outside service has kept.
std::vector<std::string> Recorded(const std::string& service, const std::string& call, const std::string& field) {
    // Repeated values are kept, so callers can count them with Times(1) or SizeIs(1). Passing
    // "call" as the field as well gives one value per matching record, which is how the rerun test
    // counts initialisations.
    std::vector<std::string> values;
    for (const JsonNode& record : RecordFile(service).ReadAll())
        if (record["call"].Value() == call)
            values.push_back(record[field].Value());
    return values;
}

/// Well formed, and the hash of nothing on the server.
const std::string AnyHash = "0123456789abcdef0123456789abcdef";

// Holds the steps that several tests share and has no state of its own; the server, driver, reader
// and options it uses are inherited.
class Startup : public ContentUpdateTest {
protected:
    // The lighthouse book's control stands for an open library, so this works only with a list
    // that offers that book. The content update test offers just "express" and therefore waits for
    // that one instead.
    void AwaitLibrary() { reader.Await(StoryReader::ControlShows("lighthouse")); }

    // Takes the key of the message's title, not its text. A wrong title is recorded without ending
    // the test, so the button is still tapped and the run goes on.
    void AnswerMessage(const std::string& titleKey) {
        reader.Await(StoryReader::ControlShows("message_button"));
        EXPECT_TRUE(Shows(UiText(titleKey))) << DescribeScreen();
        Tap("message_button");
    }

    /// The first run's exchange is held and the request after it meets maintenance; the reader retries, and the second
    /// run's request to `path` is held.
    void HoldTheSecondRunAt(const std::string& path) {
        // With this player on the server, the start leads to the library without the consent
        // prompt and the starter book that a new player gets.
        server.ChangePlayer("{}");
        server.Hold("update-remote-config");
        server.ReplaceStatus("add-user-data", 2);
        Launch();
        AwaitRequest("update-remote-config");
        // Set only now because the first run has already passed this step: both the consent check
        // and the sign-in come before the remote configuration. Held any earlier, the first run
        // itself would stop here.
        server.Hold(path);
        AnswerMessage("maintenance");
        // The first run made request 1 to this path, so number 2 belongs to the second run.
        AwaitRequest(path, 2);
    }

    // Leaves behind the cache and preferences of a launch that got as far as the library, for the
    // launch under test to find.
    void LaunchEarlierToLibrary() {
        server.ChangePlayer("{}");
        EarlierLaunch([](OtherLaunch& app) { app.Await(StoryReader::ControlShows("lighthouse")); });
    }
};

TEST_F(Startup, FirstLaunchGoesFromConsentToTheStarterBook) {
    Launch();
    // Short enough to end before the consent check goes out; the zero count below depends on that.
    driver.Wait(2.9);
    EXPECT_THAT(Downloads(), ElementsAre("stories_list", "config"));
    EXPECT_EQ(server.Count("check-consent"), 0) << "the platform's user is not known yet";
    reader.AcceptConsent();
    reader.AwaitStory();

    // Keeps the last part of each API path, so one ending in "books/list" becomes "list". Bundle
    // downloads are left out because they run beside the chain and would blur its order.
    std::vector<std::string> calls;
    for (const Server::Request& request : server.Requests())
        if (request.Path.starts_with("/api/"))
            calls.push_back(request.Path.substr(request.Path.rfind('/') + 1));
    // Cuts off whatever follows the eighth call, so that the exact match covers the start alone.
    // With fewer calls it pads the list with empty strings, and the match fails.
    calls.resize(8);
    EXPECT_THAT(calls, ElementsAre("check-consent", "accept-consent", "social-auth", "add-user-data",
                                   "update-remote-config", "list", "chapter-for-keys", "start-book"));
    EXPECT_EQ(server.Count("bundles_list.json"), 1);
    EXPECT_EQ(server.Last("books/list").Header("device-id"), "qv_" + options.Runtime.UserId);
    EXPECT_EQ(server.Last("books/list").Header("instance-id"), Crypto::Md5Hex(Outside::Device().DeviceId()));

    EXPECT_THAT(Recorded("analytics", "event", "name"), IsSupersetOf({"authorization", "accrual_crystals"}));
    EXPECT_THAT(Recorded("cloud", "user_property", "name"), Not(IsEmpty())) << "a new user is marked";
    EXPECT_THAT(Recorded("notifications", "channel", "id"), ElementsAre("default_channel_id"));
    EXPECT_THAT(Recorded("notifications", "schedule", "title"), Contains(UiText("notification_title_lighthouse_0")));
}

TEST_F(Startup, SecondLaunchResumesTheBookWithoutPromptOrDownload) {
    EarlierLaunch([](OtherLaunch& app) {
        app.AcceptConsent();
        app.AwaitStory();
    });
    // The server's requests run on from one launch to the next, so this count marks where the
    // launch under test begins.
    const size_t earlier = server.Requests().size();
    Launch();
    reader.AwaitStory();

    EXPECT_THAT(Downloads(earlier), IsEmpty());
    // These counts span both launches: the 1 comes from the earlier one, and the second must add
    // nothing.
    EXPECT_EQ(server.Count("bundles_list.json"), 1);
    EXPECT_EQ(server.Count("accept-consent"), 1);
    EXPECT_THAT(Recorded("analytics", "event", "name"), Contains("authorization").Times(1));
}

TEST_F(Startup, AContentUpdateDownloadsOnlyWhatChanged) {
    LaunchEarlierToLibrary();
    const size_t earlier = server.Requests().size();
    Publish("config", {{"config.json", R"({"languages": {"en": {"available_books": ["express"]}}})"}});
    LaunchToLibrary("express");

    EXPECT_THAT(Downloads(earlier), ElementsAre("config"));
    EXPECT_FALSE(driver.Find("lighthouse"));
    EXPECT_EQ(Preferences::GetInt("bundles_list_version"), 1) << "a lower version counts as a change too";
}

TEST_F(Startup, ALanguageOfferedWithoutItsTablesReadsInEnglish) {
    Publish("config", {{"config.json", R"({"languages": {
        "en": {"default_book": "lighthouse", "available_books": ["lighthouse", "express"]},
        "de": {"default_book": "lighthouse", "available_books": ["lighthouse", "express"]}}})"}});
    // Stored before the launch so that the start already finds German chosen, a language that the
    // configuration offers.
    Preferences::SetString("LOCALIZATION_NAME", "de");
    Launch();
    reader.AcceptConsent();
    reader.AwaitStory();
    EXPECT_TRUE(Shows("The last ferry to Gull Island")) << "the book's own English";
    EXPECT_TRUE(Shows("The Keeper's Light, Three Flashes")) << "the library's English";
}

TEST_F(Startup, ConsentNeedsTheTickAndIsSentOnce) {
    server.ChangePlayer("{}");
    // A known player is prompted again because the settings ask for version 7, and the same 7 must
    // come back in the acceptance.
    server.ChangeSettings(R"({"consent_version": 7})");
    LaunchToConsent();
    Tap("consent_privacy");
    Tap("consent_terms");
    EXPECT_THAT(Files::Read(options.Runtime.DataFolder + "/records/device.jsonl"),
                AllOf(HasSubstr("/privacy"), HasSubstr("/terms")));
    // The tick starts off, so two taps set and clear it and the send button is gone. The third
    // tap, further down, leaves it set.
    Tap("consent_toggle");
    Tap("consent_toggle");
    EXPECT_FALSE(driver.Find("consent_send"));

    Tap("consent_toggle");
    // Keeps the first acceptance unanswered while the second tap lands. Without the hold, a quick
    // reply could close the prompt first, and a count of 1 would prove nothing about double taps.
    server.Hold("accept-consent");
    Tap("consent_send");
    Tap("consent_send");
    server.Release("accept-consent");
    AwaitLibrary();
    EXPECT_EQ(server.Count("accept-consent"), 1);
    EXPECT_EQ(JsonNode::Parse(server.Last("accept-consent").Body)["consent_version"].AsInt(), 7);
    EXPECT_THAT(Recorded("cloud", "user_property", "name"), IsEmpty()) << "a renewed consent is no new user";
}

TEST_F(Startup, AFailedAcceptanceCanBeSentAgain) {
    // The refusal answers one request, so the second sending succeeds.
    server.ReplaceResult("accept-consent", 0);
    Launch();
    reader.AcceptConsent();
    AwaitRequest("accept-consent");
    // Tapped without touching the toggle: the prompt must have stayed up with its tick, since the
    // send button is absent without one.
    Tap("consent_send");
    reader.AwaitStory();
}

TEST_F(Startup, MaintenanceRerunsTheChainAndStartsTheServicesOnce) {
    server.ChangePlayer("{}");
    // The two maintenance replies stop the chain at different depths, the first before the sign-in
    // and the second after it.
    server.ReplaceStatus("check-consent", 2);
    server.ReplaceStatus("books/list", 2);
    Launch();
    Tap("message_button");
    AwaitRequest("books/list");
    Tap("message_button");
    AwaitLibrary();
    // The first run stops at the consent check and never signs in; the second signs in and stops
    // at the book list; the third signs in again and reaches the library. That makes 2.
    EXPECT_EQ(server.Count("social-auth"), 2);
    EXPECT_THAT(Recorded("analytics", "initialize", "call"), SizeIs(1));
}

TEST_F(Startup, ARerunEndsTheRunThatIsStillDownloading) {
    server.ChangePlayer("{}");
    server.ReplaceStatus("update-remote-config", 2);
    server.Hold("android/atlases");
    Launch();
    AwaitRequest("android/atlases");
    // The first run has signed in by now, so this hold catches the rerun's login.
    server.Hold("social-auth");
    Tap("message_button");
    AwaitRequest("social-auth", 2);
    // The download that the first run was waiting for now ends while the second run still waits
    // for its login. If the first run were still alive, it would go on to the book list during the
    // wait below.
    server.Release("android/atlases");
    driver.Wait(5);
    EXPECT_EQ(server.Count("books/list"), 0) << "the library must not open on the empty profile";
    server.Release("social-auth");
    AwaitLibrary();
}

TEST_F(Startup, ALateExchangeOfARunThatWasReplacedIsDropped) {
    HoldTheSecondRunAt("social-auth");
    // The first run's reply arrives as a success, the case in which a run that had not been
    // dropped would carry on to the library.
    server.Release("update-remote-config");
    driver.Wait(5);
    server.Release("social-auth");
    AwaitLibrary();
    // Gives a second opening of the library or a late message time to appear; checking as soon as
    // the library shows could miss either.
    driver.Wait(5);
    EXPECT_EQ(server.Count("books/list"), 1);
    EXPECT_FALSE(driver.Find("message_button")) << DescribeScreen();
}

// While a replaced run's login is out, the newer run can send nothing, so that its own sign-in never meets that reply:
// the reply takes the overlay away from the newer run's prompt, and the newer run's login puts it up until its own.
TEST_F(Startup, ANewerRunSignsInUnderItsOwnOverlayOnceTheReplacedRunsLoginIsAnswered) {
    const auto overlayIsUp = [] { return GUIController::Instance()->WebRequestLoader()->IsEnabled(); };
    HoldTheSecondRunAt("social-auth");
    server.ReleaseWithStatus("update-remote-config", 2);
    AnswerMessage("maintenance");
    reader.AcceptConsent();
    driver.Wait(2);
    // The first and second runs made these two checks. The third run's check and the acceptance
    // just given stay in the app, because the second run's login is still held.
    EXPECT_EQ(server.Count("check-consent"), 2);
    EXPECT_EQ(server.Count("accept-consent"), 0);
    EXPECT_TRUE(overlayIsUp());

    server.Release("social-auth");
    driver.Wait(1);
    EXPECT_FALSE(overlayIsUp());
    // The earlier release ended the first hold. The third run's login needs a new one, set before
    // the tap, to stay out long enough for the overlay to be seen.
    server.Hold("social-auth");
    Tap("consent_send");
    // One login from each of the three runs.
    AwaitRequest("social-auth", 3);
    driver.Wait(2);
    EXPECT_TRUE(overlayIsUp());
    server.Release("social-auth");
    AwaitLibrary();
    EXPECT_FALSE(overlayIsUp());
}

// The parameter is the request at which the second run is held, and so the reply that arrives
// late.
class LateReplyOfAReplacedRun : public Startup, public WithParamInterface<std::string> {};

// The first run's exchange meets maintenance while the second run waits for this reply, and the reader retries. A
// login in flight keeps the third run's check from the server, so that run asks for the consent again.
TEST_P(LateReplyOfAReplacedRun, IsDropped) {
    HoldTheSecondRunAt(GetParam());
    server.ReleaseWithStatus("update-remote-config", 2);
    AnswerMessage("maintenance");
    // Lets the third run get under way first, so that the reply released next belongs to a run
    // already replaced.
    driver.Wait(1);
    server.Release(GetParam());
    if (GetParam() == "social-auth")
        reader.AcceptConsent();
    AwaitLibrary();
    driver.Wait(5);
    EXPECT_EQ(server.Count("books/list"), 1);
    EXPECT_FALSE(driver.Find("message_button")) << DescribeScreen();
}

// GoogleTest allows only letters, digits and underscores in these names, so "check-consent"
// becomes "check_consent".
INSTANTIATE_TEST_SUITE_P(Startup, LateReplyOfAReplacedRun, Values("check-consent", "social-auth"),
                         [](const auto& test) { return Strings::ReplaceAll(test.param, "-", "_"); });

TEST_F(Startup, TheDownloadBarStaysUpWhileTheAppWaitsForThePlatformsUser) {
    server.ChangePlayer("{}");
    Launch();
    // Both downloads are done after this second but the consent check is not yet out, as the first
    // launch test shows, so the bar has nothing left to count and must still be up.
    driver.Wait(1);
    EXPECT_THAT(Downloads(), ElementsAre("stories_list", "config"));
    EXPECT_TRUE(Shows("Loading 2/2")) << DescribeScreen();
    AwaitLibrary();
    EXPECT_FALSE(Shows("Loading")) << DescribeScreen();
}

TEST_F(Startup, TheDownloadBarStaysWhileADownloadQueuedBehindTheTextsRuns) {
    server.ChangePlayer("{}");
    server.Hold("android/localization");
    server.Hold("android/atlases");
    Launch();
    AwaitRequest("update-remote-config");
    driver.Wait(1);
    // Releases the texts alone, so that the atlases are the download still running when the bar is
    // checked.
    server.Release("android/localization");
    AwaitRequest("android/atlases");
    driver.Wait(1);
    EXPECT_TRUE(Shows("Loading")) << DescribeScreen();
    server.Release("android/atlases");
    AwaitLibrary();
    EXPECT_FALSE(Shows("Loading")) << DescribeScreen();
}

TEST_F(Startup, WithoutAStarterBookANewPlayerGetsTheLibrary) {
    // Names no "default_book", unlike the configuration in the German test, and the player is left
    // new. The start therefore has no story to open after the consent.
    Publish("config", {{"config.json", R"({"languages": {"en": {"available_books": ["lighthouse"]}}})"}});
    Launch();
    reader.AcceptConsent();
    AwaitLibrary();
}

TEST_F(Startup, AFailedRemoteConfigurationDoesNotStopTheChain) {
    // A refused result is passed over at this step, whereas a status of 2 on the same request
    // brings up the maintenance message in other tests.
    server.ReplaceResult("update-remote-config", 0);
    LaunchToLibrary();
}

TEST_F(Startup, ALateRetryOfTheTextsLeavesTheLibraryInTheChosenLanguage) {
    Preferences::SetString("LOCALIZATION_NAME", "ru");
    server.ChangePlayer("{}");
    server.Replace("android/localization", 500, "");
    Launch();
    // Makes the retry a late one: the chain has already reached the book list when the failed
    // texts are asked for again.
    AwaitRequest("books/list");
    AnswerMessage("bundles_error");
    AwaitLibrary();
    EXPECT_TRUE(Shows("Библиотека")) << DescribeScreen();
}

TEST_F(Startup, AMessageShownBeforeTheTextsArriveTakesThemWhenTheyDo) {
    Preferences::SetString("LOCALIZATION_NAME", "ru");
    server.Hold("android/localization");
    // Dropped on every attempt, so the message cannot give way to a successful check while the
    // texts are still held.
    server.Drop("check-consent", When::BeforeActing, TestServer::Always);
    Launch();
    reader.Await(StoryReader::ControlShows("message_button"));
    EXPECT_TRUE(Shows("No connection")) << DescribeScreen();

    // Nothing is tapped from here on, so the open message itself has to change its title,
    // description and button.
    server.Release("android/localization");
    driver.Wait(3);
    for (const char* text : {"Нет соединения", "Не удалось связаться с сервером", "Повторить"})
        EXPECT_TRUE(Shows(text)) << DescribeScreen();
    EXPECT_FALSE(Shows("No connection"));
}

TEST_F(Startup, TwoFailuresAtOnceBothKeepTheirRetry) {
    server.ChangePlayer("{}");
    server.Replace("android/localization", 500, "");
    server.ReplaceResult("social-auth", 0);
    Launch();
    // Lets both failures happen before either is answered. The second message must outlast the
    // retry of the first.
    driver.Wait(8);
    AnswerMessage("network_error");
    AnswerMessage("bundles_error");
    AwaitLibrary();
    // The failed download and its own retry; rerunning the chain for the login must not add a
    // third.
    EXPECT_EQ(server.Count("android/localization"), 2);
}

// One row of the table: the reply that a path gives first and the title key of the message it must
// lead to. A row that stops after the key means a plain server error with an empty body.
struct Failure {
    const char* Name;
    const char* Path;
    const char* TitleKey;
    int HttpCode = 500;
    const char* Body = "";
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type.
// Failed cases are then reported by name instead of as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.Name; }

class FailingStep : public Startup, public WithParamInterface<Failure> {};

TEST_P(FailingStep, ShowsItsMessageAndGoesOnAfterTheRetry) {
    server.ChangePlayer("{}");
    server.Replace(GetParam().Path, GetParam().HttpCode, GetParam().Body);
    Launch();
    AnswerMessage(GetParam().TitleKey);
    AwaitLibrary();
    // The failed request and at least one more after the tap.
    EXPECT_GE(server.Count(GetParam().Path), 2);
    EXPECT_FALSE(driver.Find("message_button"));
}

// The status is 1, not the 2 of maintenance, so the step fails on its result of 0 and shows the
// network message.
constexpr const char* Refusal = R"({"status": 1, "result_entity": {"result": 0}})";

// The rows with code 200 fail on their content alone: a page where JSON belongs, a refusal, a
// login that succeeds without a profile, an archive cut short, or a number where the books should
// be.
INSTANTIATE_TEST_SUITE_P(Startup, FailingStep,
                         Values(Failure{"Version", "info_version.json", "bundles_error"},
                                Failure{"VersionUnreadable", "info_version.json", "bundles_error", 200, "<html>"},
                                Failure{"List", "bundles_list.json", "bundles_error", 404},
                                Failure{"ListUnreadable", "bundles_list.json", "bundles_error", 200, "<html>"},
                                Failure{"Config", "android/config", "bundles_error"},
                                Failure{"Texts", "android/localization", "bundles_error"},
                                Failure{"Login", "social-auth", "network_error", 200, Refusal},
                                Failure{"LoginWithoutProfile", "social-auth", "network_error", 200,
                                        R"({"status": 1, "result_entity": {"result": 1}})"},
                                Failure{"Atlases", "android/atlases", "bundles_error", 200, "cut short"},
                                Failure{"Photos", "photos/express", "bundles_error"},
                                Failure{"Books", "books/list", "network_error", 200, Refusal},
                                Failure{"BooksUnreadable", "books/list", "network_error", 200,
                                        R"({"status": 1, "result_entity": {"result": 1, "books": 5}})"}),
                         [](const auto& test) { return test.param.Name; });

// A folder where one of the app's files belongs is set aside and the start goes on; a cache that cannot be written
// is the device's failure, not the connection's, and the message says so until the storage works again.
TEST_F(Startup, StorageInTheWayIsClearedAndAFailingOneIsNamedAsSuch) {
    server.ChangePlayer("{}");
    const std::string data = options.Runtime.DataFolder;
    // The inner folder keeps these from being empty, so the test can tell a folder moved aside
    // with its content from one deleted.
    for (const char* name : {"bundles_list.json", "preferences.json", "device_id"})
        Files::CreateFolder(data + "/" + name + "/the reader's");
    Files::Write(data + "/bundles", "a file where the cache's folder belongs");
    Launch();
    reader.Await(StoryReader::ControlShows("message_button"));
    EXPECT_TRUE(Shows("could not be saved on this device") && !Shows("Check your connection")) << DescribeScreen();
    AnswerMessage("storage_error");
    // The first retry runs with the obstacle still there. Waiting for its message before deleting
    // the file ensures that the second failure has happened and that only the last retry can
    // succeed.
    reader.Await(StoryReader::ControlShows("message_button"));
    Files::Delete(data + "/bundles");
    AnswerMessage("storage_error");
    AwaitLibrary();
    for (const char* name : {"bundles_list.json", "preferences.json", "device_id"}) {
        EXPECT_TRUE(Files::FileExists(data + "/" + name)) << name;
        // For "device_id", a new file stands under the old name and the former folder is found at
        // "device_id.unreadable-1".
        EXPECT_TRUE(Files::FolderExists(data + "/" + name + ".unreadable-1/the reader's")) << name;
    }
}

class UnreadableBundle : public Startup, public WithParamInterface<std::string> {};

TEST_P(UnreadableBundle, OffersARetryThatPicksUpMendedContent) {
    server.ChangePlayer("{}");
    // The bundle's JSON breaks off after its opening brace, so the failure lies in reading the
    // content and not in fetching it.
    Publish(GetParam(), {{"broken.json", "{"}});
    Launch();
    AnswerMessage("bundles_error");
    // The first retry meets the same broken content. Restoring before its message appears could
    // let that retry succeed, and the second answer would then have no message to tap.
    reader.Await(StoryReader::ControlShows("message_button"));
    Restore(GetParam());
    AnswerMessage("bundles_error");
    AwaitLibrary();
}

INSTANTIATE_TEST_SUITE_P(Startup, UnreadableBundle, Values("config", "stories_list", "atlases"),
                         [](const auto& test) { return test.param; });

TEST_F(Startup, UnreadableEntriesOfTheBundleListAreLeftOut) {
    server.ChangePlayer("{}");
    // Bad entries are put in front of the good ones: a name that climbs out of its folder and a
    // bare number here, a null and a name with a leading slash below. The hashes are well formed,
    // so the name alone is the reason for refusal, and the library opens only if the good entries
    // still load.
    EditList(R"("atlases":[)", R"("atlases":[{"bundle":"../../api/dev/user/delete","hash":")" + AnyHash + R"("},5,)");
    EditList(R"("photos":[)", R"("photos":[null,{"bundle":"/api/user/get-user","hash":")" + AnyHash + R"("},)");
    Launch();
    AwaitLibrary();
    EXPECT_EQ(server.Count("user/delete"), 0);
    EXPECT_EQ(server.Count("get-user"), 0);
    EXPECT_TRUE(Logged("../../api/dev/user/delete")) << "the refused name is logged";
}

/// A fault in the bundle list, as the content server first serves it and then corrects it.
struct ListFault {
    const char* Name;
    const char* Right;
    const char* Wrong;
    // Set when the fault is met on opening the book; the start itself then reaches the library.
    bool IsInChapter = false;
};

void PrintTo(const ListFault& fault, std::ostream* out) { *out << fault.Name; }

class CorrectedList : public Startup, public WithParamInterface<ListFault> {};

TEST_P(CorrectedList, IsFollowedByOneRetry) {
    server.ChangePlayer("{}");
    EditList(GetParam().Right, GetParam().Wrong);
    Launch();
    if (GetParam().IsInChapter) {
        AwaitLibrary();
        Tap("lighthouse");
        Tap("read");
    }
    reader.Await(StoryReader::ControlShows("message_button"));
    // Corrected while the message is up, so the single retry must fetch the list again rather than
    // go by the copy it has.
    EditList(GetParam().Wrong, GetParam().Right);
    AnswerMessage("bundles_error");
    GetParam().IsInChapter ? reader.AwaitStory() : AwaitLibrary();
    EXPECT_FALSE(driver.Find("message_button"));
}

// The rehashed row puts "00" before the digits, so a 32-digit hash becomes one of 34 that no
// content can match. The others list a bundle that the server lacks or take a needed name away.
INSTANTIATE_TEST_SUITE_P(
    Startup, CorrectedList,
    Values(ListFault{"AtlasDropped", R"("atlases":[)",
                     R"("atlases":[{"bundle":"atlases_extra",)"
                     R"("hash":"0123456789abcdef0123456789abcdef"},)"},
           ListFault{"AtlasRenamed", R"("bundle":"atlases",)", R"("bundle":"atlases_old",)"},
           ListFault{"AtlasRehashed", R"("bundle":"atlases","hash":")", R"("bundle":"atlases","hash":"00)"},
           ListFault{"ChapterBundleRenamed", R"("bundle":"lighthouse",)", R"("bundle":"lighthouse_old",)", true}),
    [](const auto& test) { return test.param.Name; });

/// All that the bundle cache holds, by path below it.
std::vector<std::string> CachedFiles(const std::string& dataFolder) {
    // Goes exactly one folder deep and returns paths such as "folder/file".
    std::vector<std::string> files;
    const std::string cache = Files::Combine(dataFolder, "bundles");
    for (const std::string& folder : Files::List(cache))
        for (const std::string& file : Files::List(Files::Combine(cache, folder)))
            files.push_back(folder + "/" + file);
    return files;
}

// A bundle's folder is named by the MD5 of the bundle's name. The closing slash makes a prefix
// match cover the whole folder name.
std::string CachedFolder(const std::string& bundle) { return Crypto::Md5Hex(bundle) + "/"; }

TEST_F(Startup, TheCacheKeepsOnlyTheBundlesThatTheListNamesAndNoUnfinishedOne) {
    server.ChangePlayer("{}");
    server.Hold("items/ticket");
    EarlierLaunch([this](OtherLaunch& app) {
        app.Tap("express");
        app.Tap("read");
        // Waiting through the other launch keeps it running until its request reaches the server.
        // The launch then ends in mid-download, which leaves the unfinished ".part" file.
        while (server.Count("items/ticket") == 0)
            app.Wait(0.5);
    });
    server.Release("items/ticket");
    const std::vector<std::string> before = CachedFiles(options.Runtime.DataFolder);
    // Both must hold before the second launch; otherwise their absence afterwards would prove
    // nothing.
    ASSERT_THAT(before, Contains(HasSubstr(".part")));
    ASSERT_THAT(before, Contains(StartsWith(CachedFolder("actors/anton"))));
    EditList(R"("bundle":"actors/anton")", R"("bundle":"actors/anton_2")");
    LaunchToLibrary();

    const std::vector<std::string> after = CachedFiles(options.Runtime.DataFolder);
    EXPECT_THAT(after, Each(Not(HasSubstr(".part"))));
    EXPECT_THAT(after, Each(Not(StartsWith(CachedFolder("actors/anton")))));
    EXPECT_THAT(after, Contains(StartsWith(CachedFolder("actors/vera")))) << "the rest of the chapter stays";
}

/// A bundle list whose photos ask the start for more than any library needs, or than the device has room for.
struct Demand {
    const char* Name;
    /// None for as many as pass the free space of the disk.
    std::optional<int> Bundles;
    int64_t ListedSize;
};

void PrintTo(const Demand& demand, std::ostream* out) { *out << demand.Name; }

class Overdemand : public Startup, public WithParamInterface<Demand> {};

TEST_P(Overdemand, GetsTheStepsMessageBeforeAnyOfItIsFetched) {
    // A real bundle whose hash matches the listed one, so that only the amount asked for can be
    // the ground for refusal. The one replacement answers for all the names, as they all end in
    // "/pack".
    const std::string bundle = Zip({{"news.json", "[]"}});
    server.Replace("/pack", 200, bundle, TestServer::Always);
    // A size is held to the largest that a bundle may be.
    const auto free = static_cast<int64_t>(std::filesystem::space(options.Runtime.DataFolder).available);
    // Counts in steps of 512 MiB because the listed 600 MiB is cut to that. With 100 GiB free, 200
    // bundles would just fit, so the added one makes 201, or 100.5 GiB.
    const int bundles = GetParam().Bundles.value_or(static_cast<int>(free / (512 << 20) + 1));
    std::string entries;
    // Each entry ends in a comma because the list's own photos follow it.
    for (int index = 0; index < bundles; ++index)
        entries += R"({"bundle":"photos/many_)" + std::to_string(index) + R"(/pack","hash":")" +
                   Crypto::Md5Hex(bundle) + R"(","size":)" + std::to_string(GetParam().ListedSize) + "},";
    EditList(R"("photos":[)", R"("photos":[)" + entries);
    server.ChangePlayer("{}");
    Launch();
    const double start = Clock::Time();
    reader.Await(StoryReader::ControlShows("message_button"), 60);
    int64_t written = 0;
    for (const std::string& file : CachedFiles(options.Runtime.DataFolder))
        written += static_cast<int64_t>(Files::Size(options.Runtime.DataFolder + "/bundles/" + file));
    std::cout << bundles << " photo bundles listed at " << GetParam().ListedSize
              << " bytes each: " << server.Count("/pack") << " fetched, " << written
              << " bytes in the cache, the message after " << Clock::Time() - start << " s" << std::endl;
    EXPECT_TRUE(Shows(UiText("bundles_too_large"))) << DescribeScreen();
    EXPECT_TRUE(Shows(UiText("bundles_too_large_desc"))) << DescribeScreen();
    EXPECT_EQ(server.Count("/pack"), 0);
    Tap("message_button");
    reader.Await(StoryReader::ControlShows("message_button"));
    EXPECT_TRUE(Shows(UiText("bundles_too_large"))) << "and so after each retry";
    EXPECT_EQ(server.Count("/pack"), 0);
}

// The first case lists 100,000 × 200 bytes, about 20 MB in all, so it is the number of bundles
// that must be refused; the second is refused for its size.
INSTANTIATE_TEST_SUITE_P(Startup, Overdemand,
                         Values(Demand{"ManyBundles", 100'000, 200}, Demand{"LargeBundles", std::nullopt, 600 << 20}),
                         [](const auto& test) { return test.param.Name; });

TEST_F(Startup, AListThatIsJsonButNoListLeavesTheLastGoodOneForTheNextLaunch) {
    LaunchEarlierToLibrary();
    const int version = Preferences::GetInt("bundles_list_version");
    const std::string good = Files::Read(options.Runtime.DataFolder + "/bundles_list.json");
    // Parses as JSON, but holds a number where a list of bundles belongs. The version and the
    // stored file must both stay as they were.
    ServeList(R"({"config": 5})");
    EarlierLaunch([](OtherLaunch& app) { app.Await(StoryReader::ControlShows("message_button")); });
    EXPECT_EQ(Preferences::GetInt("bundles_list_version"), version);
    EXPECT_TRUE(Files::Read(options.Runtime.DataFolder + "/bundles_list.json") == good);

    // The server mends its list in place, under the version that it announced.
    server.Release("bundles_list.json");
    server.Replace("bundles_list.json", 200, good, TestServer::Always);
    Launch();
    // Waits for either outcome, so a message ends the wait at once and is reported below with its
    // screen.
    reader.Await([](const Driver::Screen& screen) {
        return StoryReader::ControlShows("lighthouse")(screen) || StoryReader::ControlShows("message_button")(screen);
    });
    EXPECT_FALSE(driver.Find("message_button")) << DescribeScreen();
}

} // namespace

} // namespace Fablekit
