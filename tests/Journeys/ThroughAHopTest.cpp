#include "Core/BookManagement/BookManager.h"
#include "Platform/Runtime/Clock.h"
#include "Support/Hop.h"
#include "Support/StoryTest.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {
namespace {

using namespace Script;
using testing::IsEmpty;

/// The app against the local server through a hop that behaves as some servers and proxies do.
class ThroughAHop : public StoryTest {
protected:
    ThroughAHop() {
        options.ServerUrl = hop.Url();
        options.ContentUrl = hop.Url() + "/content";
        driver.HeldRequests = [this] { return server.HeldCount() + hop.TrickledCount(); };
        driver.AfterFrame = [this] { hop.CatchUp(); };
    }
    ~ThroughAHop() override { driver.AfterFrame = nullptr; }

    bool ShowsNoConnection() const { return Shows("No connection"); }

    /// Waits for the message window and checks its title. Answers how long it took, in seconds of game time.
    double AwaitMessage(const std::string& titleKey) {
        const double start = Clock::Time();
        reader.Await(StoryReader::ControlShows("message_button"), 120);
        EXPECT_TRUE(Shows(UiText(titleKey))) << DescribeScreen();
        return Clock::Time() - start;
    }

    void RetryToLibrary() {
        Tap("message_button");
        reader.Await(StoryReader::ControlShows("lighthouse"));
    }

    Hop hop{server.Url()};
};

TEST_F(ThroughAHop, AServerThatClosesQuietlyServesAChapterToItsEnd) {
    hop.CloseQuietly();
    LaunchToStory();
    reader.OnPage = [this](const Driver::Screen&) { EXPECT_FALSE(ShowsNoConnection()); };
    reader.ReadUntil([](const Driver::Screen&) { return !BookManager::Instance()->IsBookActive(); });
    driver.Wait(2);
    EXPECT_FALSE(ShowsNoConnection());
    EXPECT_THAT(ServerSave()["completed_chapters"].AsStringList(), testing::ElementsAre(Chapter));
}

TEST_F(ThroughAHop, APurchaseWhoseReplyIsLostOnAQuietServerIsChargedOnce) {
    hop.CloseQuietly();
    server.ChangeSettings(R"({"start": {"crystals": 30}})");
    Publish({{"p_1_1", {Choice("Ask", {{"Pay", Line("Bought")}, {"Walk", Line("Walked")}}), Goto("p_1_1")}}},
            R"({"options": {"Pay": 20}})");
    LaunchToStory();
    server.Drop("buy/option", When::AfterActing);
    reader.Tap("option_0");
    AwaitText("No connection");
    reader.Tap("message_button");
    reader.Tap("option_0");
    AwaitText("Bought");
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 10);
    EXPECT_EQ(hop.Requests("buy/option").size(), 1u) << "the profile read at the retry holds the answer";
}

TEST_F(ThroughAHop, AGameRequestIsNotLedOffItsServerThoughADownloadMayBe) {
    Hop elsewhere(server.Url());
    hop.Redirect("books/list", elsewhere.Url() + "/api/books/list");
    hop.Redirect("bundles_list.json", elsewhere.Url() + "/content/android/bundles_list.json");
    server.ChangePlayer("{}");
    Launch();
    AwaitMessage("network_error");
    EXPECT_THAT(elsewhere.Requests("books/list"), IsEmpty());
    const std::vector<Hop::Request> lists = elsewhere.Requests("bundles_list.json");
    ASSERT_EQ(lists.size(), 1u);
    for (const char* header : {"device-id", "instance-id", "user-id"})
        EXPECT_EQ(lists[0].Header(header), "") << header;
}

TEST_F(ThroughAHop, AGameRequestWhoseReplyIsCutAfterTheServerActedIsNotSentAgain) {
    server.ChangePlayer("{}");
    hop.Cut("books/list"); // a GET, as "get-jackpot" is, which pays
    Launch();
    AwaitMessage("network_error");
    EXPECT_EQ(hop.Requests("books/list").size(), 1u);
    RetryToLibrary();
}

/// A step of the start whose reply misbehaves once.
struct StepFault {
    const char* Name;
    const char* Path;
    const char* TitleKey;
    /// How long the trickled reply may hold the step, in seconds of game time.
    double Limit = 0;
};

void PrintTo(const StepFault& fault, std::ostream* out) { *out << fault.Name; }

class OversizedStep : public ThroughAHop, public testing::WithParamInterface<StepFault> {};

TEST_P(OversizedStep, EndsAtItsCeilingWithItsMessageAndRetry) {
    server.ChangePlayer("{}");
    hop.Pad(GetParam().Path, 300 << 20);
    Launch();
    AwaitMessage(GetParam().TitleKey);
    RetryToLibrary();
    EXPECT_GE(hop.Requests(GetParam().Path).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Start, OversizedStep,
                         testing::Values(StepFault{"Version", "info_version.json", "bundles_error"},
                                         StepFault{"List", "bundles_list.json", "bundles_error"},
                                         StepFault{"Catalogue", "android/stories_list", "bundles_error"},
                                         StepFault{"Login", "social-auth", "network_error"}),
                         [](const auto& test) { return test.param.Name; });

class TrickledStep : public ThroughAHop, public testing::WithParamInterface<StepFault> {};

// A reply at 800 bytes a second keeps well above the least rate that a download must keep; padded, it would hold the
// step past its deadline.
TEST_P(TrickledStep, EndsInTimeWithItsMessageAndRetry) {
    server.ChangePlayer("{}");
    const bool isSlow = std::string_view(GetParam().Name).starts_with("Slow");
    isSlow ? hop.Stream(GetParam().Path, 800, 64'000) : hop.Trickle(GetParam().Path, 2);
    Launch();
    const double waited = AwaitMessage(GetParam().TitleKey);
    std::cout << "A reply to " << GetParam().Path << (isSlow ? " at 800 bytes a second" : " of a byte every 2 s")
              << " brought its message after " << waited << " s of the launch" << std::endl;
    EXPECT_GE(waited, GetParam().Limit);
    EXPECT_LT(waited, GetParam().Limit + 10);
    RetryToLibrary();
}

// The catalogue is listed at 1000 bytes: it has a minute and the 8 s that its ceiling takes at the least rate.
INSTANTIATE_TEST_SUITE_P(Start, TrickledStep,
                         testing::Values(StepFault{"Version", "info_version.json", "bundles_error", 20},
                                         StepFault{"Catalogue", "android/stories_list", "bundles_error", 20},
                                         StepFault{"Login", "social-auth", "network_error", 60},
                                         StepFault{"SlowVersion", "info_version.json", "bundles_error", 60},
                                         StepFault{"SlowList", "bundles_list.json", "bundles_error", 60},
                                         StepFault{"SlowCatalogue", "android/stories_list", "bundles_error", 68}),
                         [](const auto& test) { return test.param.Name; });

// An outside server that is slow in real time, here to begin its reply, is judged as a phone would judge it, however
// fast the driver runs frames once it has stopped waiting.
TEST_F(ThroughAHop, AReplyThatTakesRealSecondsOutlastsTheDriversGrace) {
    driver.RequestGrace = 0.1;
    hop.Delay("bundles_list.json", 1.5);
    server.ChangePlayer("{}");
    Launch();
    const double start = Clock::Time();
    reader.Await([](const Driver::Screen& screen) {
        return StoryReader::ControlShows("lighthouse")(screen) || StoryReader::ControlShows("message_button")(screen);
    });
    std::cout << "A bundle list that began after 1.5 s of real time took " << Clock::Time() - start
              << " s of game time to the library" << std::endl;
    EXPECT_FALSE(driver.Find("message_button")) << DescribeScreen();
}

} // namespace
} // namespace Fablekit
