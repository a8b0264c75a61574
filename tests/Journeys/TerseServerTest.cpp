/*
 * Runs the app against a server whose replies are fixed in the constructor and hold little beyond
 * a result, then reads a chapter, begins the next and opens the rewards. Since these replies carry
 * no progress, the book's save is checked in the app's own player data.
 */
#include "Core/Helpers/EncryptionHelper.h"
#include "Support/AppTest.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

/// Other servers may say far less than the local one: this one remembers nothing and leaves out all that it can.
class TerseServerTest : public AppTest {
protected:
    TerseServerTest() {
        // Must come before `Encrypt` below, so that the roulette moves are encrypted under this
        // configuration.
        EncryptionHelper::Configure("fablekit-11", "RmFibGVraXQgdmVjdG9yIQ==");
        const JsonObject player({{"user_id", 7},
                                 {"crystals", "500"},
                                 {"histories", JsonArray()},
                                 {"relationships", JsonArray()},
                                 {"roulette_moves", EncryptionHelper::Encrypt("[]")}});
        Answer("social-auth", JsonObject({{"result", 2}, {"player", player}}));
        Answer("get-user", JsonObject({{"result", 1}, {"player", player}}));
        Answer("get-currency", JsonObject({{"result", 1}, {"crystals", 500}, {"next_update", "2030-01-01 05:00:00"}}));
        for (const char* path :
             {"check-consent", "add-user-data", "update-remote-config", "books/list", "buy/chapter-for-keys",
              "start-book", "save-book-progress", "complete-last-chapter", "buy/option", "buy/outfit", "buy/head",
              "buy/photo", "buy/audio-message", "open-photo", "open-audio-message", "girl-open", "reward-user"})
            server.ReplaceResult(path, 1, TestServer::Always);
    }

    void Answer(const std::string& path, const JsonNode& entity) {
        server.Replace(path, 200, JsonObject({{"status", 1}, {"result_entity", entity}}).ToString(),
                       TestServer::Always);
    }
};

TEST_F(TerseServerTest, AChapterIsReadAndTheNextOneBegun) {
    Launch();
    reader.Answer = 1;
    ReadUntilControl("chapter_continue");
    reader.Tap("chapter_continue");
    reader.Tap("read");
    reader.AwaitStory();
    EXPECT_EQ(PlayerManager::Instance()->GetBookSaveData("lighthouse")->LastChapterId, "lighthouse_ch2");
    EXPECT_EQ(server.Last("start-book").Header("user-id"), "7");

    // The reply to "get-currency" sets the next update at five o'clock, so the countdown reads
    // 4:59 just after midnight on the app's clock. The seconds are left off the expected text
    // because they run on.
    reader.Tap("story_back");
    reader.Tap("rewards");
    AwaitText("Next in 4:59:");
}

} // namespace
} // namespace Fablekit
