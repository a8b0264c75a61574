#include "Core/BookManagement/BookManager.h"
#include "Support/Hop.h"
#include "Support/StoryTest.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using namespace Script;

/// The app against the local server through a hop that behaves as some servers and proxies do.
class ThroughAHop : public StoryTest {
protected:
    ThroughAHop() {
        options.ServerUrl = hop.Url();
        options.ContentUrl = hop.Url() + "/content";
        driver.HeldRequests = [this] { return server.HeldCount() + hop.TrickledCount(); };
    }

    bool ShowsNoConnection() const { return Shows("No connection"); }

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

} // namespace
} // namespace Fablekit
