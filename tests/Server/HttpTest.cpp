/*
 * Sends requests through the app's HTTP client to a local server and checks what is left when
 * replies are lost or held back, or when the server process ends. Settle gives a request one
 * second of driver time, after which the tests compare its result with the player's stored state.
 */
#include "Platform/Net/Http.h"
#include "Server/ServerTest.h"
#include "Support/ChildProcess.h"
#include "Support/TestServer.h"

namespace Fablekit {
namespace {

/// The server as the app's HTTP client meets it.
class ServerHttpTest : public RuntimeTest {
protected:
    using When = TestServer::When;

    ServerHttpTest() {
        driver.HeldRequests = [this] { return server.HeldCount(); };
        server.ChangePlayer("{}");
    }

    HttpRequest::Fields Headers() {
        return {{"device-id", "qv_reader"}, {"user-id", server.Player()["user_id"].Value()}};
    }

    HttpRequest Settle(const HttpRequest& request) {
        driver.Wait(1);
        return request;
    }

    HttpRequest ClaimGift() {
        return Settle(HttpRequest::Get(server.Url() + "/api/dev/user/add-resources", Headers()));
    }
    // A claim adds 1000 crystals to the starting 100, so whole division yields the number of
    // claims paid.
    int Gifts() { return server.Player()["crystals"].AsInt() / 1000; }

    // Declared before the server, whose initializer reads it.
    std::string content = PackSmallLibrary(temp / "content");
    TestServer server{content, temp / "server", "qv_reader"};
};

TEST_F(ServerHttpTest, ADroppedReplyFailsOnceAndIsNotRetried) {
    server.Drop("add-resources");
    EXPECT_NE(ClaimGift().Error(), "");
    EXPECT_EQ(Gifts(), 0);
    // The server pays here although the client sees an error. A retry by the client would pay
    // again and raise the count of three requests.
    server.Drop("add-resources", When::AfterActing);
    EXPECT_NE(ClaimGift().Error(), "");
    EXPECT_EQ(Gifts(), 1);
    EXPECT_TRUE(ClaimGift().Succeeded());
    EXPECT_EQ(server.Count("add-resources"), 3);
}

TEST_F(ServerHttpTest, AHeldReplyWaitsWhileGameTimeRuns) {
    for (const When when : {When::BeforeActing, When::AfterActing}) {
        const int before = Gifts();
        server.Hold("add-resources", when);
        const HttpRequest request = ClaimGift();
        EXPECT_FALSE(request.IsDone());
        // The comparison counts as 0 or 1: a reply held after acting has already paid.
        EXPECT_EQ(Gifts() - before, when == When::AfterActing);
        server.Release("add-resources");
        EXPECT_TRUE(Settle(request).Succeeded());
        EXPECT_EQ(Gifts() - before, 1);
    }
}

TEST_F(ServerHttpTest, TheServersClockIsTheApps) {
    const auto claim = [&] {
        const auto request = HttpRequest::PostForm(server.Url() + "/api/user/get-free-daily-reward", {}, Headers());
        return JsonNode::Parse(Settle(request).Body())["result_entity"]["result"].AsInt();
    };
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(claim(), 0);
    driver.Pause();
    // A day spent in a pause counts for the server too, so the next reward is due.
    driver.Wait(24 * 3600);
    driver.Resume();
    EXPECT_EQ(claim(), 1);
}

TEST_F(ServerHttpTest, TheProgramAnnouncesItsPortAndKeepsAPurchaseWhenKilled) {
    const std::string announcement = "listening on ";
    // Both rounds use one data folder. The first process sells the option, and the second, started
    // after the first is gone, answers 2 for already owned.
    for (const int expected : {1, 2}) {
        ChildProcess program("fablekit-server", {"--content", content, "--data", temp / "server", "--port", "0"});
        const std::string line = program.ReadLine();
        ASSERT_THAT(line, testing::StartsWith(announcement + "http://127.0.0.1:"));
        const std::string url = line.substr(announcement.size());

        const auto purchase = Settle(HttpRequest::PostForm(url + "/api/buy/option", {{"id", "kiss"}}, Headers()));
        EXPECT_EQ(JsonNode::Parse(purchase.Body())["result_entity"]["result"].AsInt(), expected);
        EXPECT_TRUE(Settle(HttpRequest::Get(url + "/content/android/tale")).Body().starts_with("PK"));

        // The rival has its own data folder, so the taken port is what makes it end with code 1
        // before it prints a line.
        const std::string takenPort = url.substr(url.rfind(':') + 1);
        ChildProcess rival("fablekit-server", {"--content", content, "--data", temp / "rival", "--port", takenPort});
        ASSERT_ANY_THROW(rival.ReadLine());
        EXPECT_EQ(rival.Finish(), 1);
    }
    // 100 less the price of 12, charged once over both rounds.
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 88);
}

} // namespace
} // namespace Fablekit
