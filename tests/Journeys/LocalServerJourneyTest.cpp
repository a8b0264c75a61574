/*
 * Plays one chapter over two launches against the test server. The earlier launch names the hero,
 * accepts consent and stops at the wardrobe; the main launch reads on until the chapter's
 * completion is sent. The server's record is then compared with the app's profile.
 */
#include "Support/AppTest.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using LocalServerJourneyTest = AppTest;

TEST_F(LocalServerJourneyTest, AppAndServerAgreeAfterAChapterReadOverTwoLaunches) {
    EarlierLaunch([](OtherLaunch& app) {
        app.HeroName = "Robin";
        app.AcceptConsent();
        app.ReadUntil(StoryReader::ControlShows("wardrobe_confirm"));
    });
    ASSERT_EQ(server.Player()["histories"]["lighthouse"]["hero_name"].Value(), "Robin");

    Launch();
    reader.Answer = 1;
    reader.ReadUntil([&](const auto&) { return server.Count("complete-last-chapter") > 0; });

    const JsonNode player = server.Player();
    EXPECT_THAT(player["available_options"].AsStringList(), testing::Contains("lighthouse_ch1_tea"));
    EXPECT_THAT(player["finished_chapters"].AsStringList(), testing::ElementsAre("lighthouse_ch1"));
    EXPECT_EQ(player["histories"]["lighthouse"]["hero_name"].Value(), "Robin");
    EXPECT_EQ(player["crystals"].AsInt(), PlayerManager::Instance()->Player()->Crystals);
    // Consent was given in the earlier launch, so a count of 1 means that the second launch did
    // not send it again.
    EXPECT_EQ(server.Count("accept-consent"), 1);
}

} // namespace
} // namespace Fablekit
