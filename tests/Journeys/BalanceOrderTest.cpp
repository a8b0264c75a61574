#include "Core/BookManagement/BookManager.h"
#include "Support/AppTest.h"
#include "Support/ProfileChanges.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/RewardWindow.h"

namespace Fablekit {
namespace {

PlayerManager& Keeper() { return *PlayerManager::Instance(); }
PlayerEntity& Player() { return *Keeper().Player(); }

/// A way in which the server's figures replace the app's.
struct Picture {
    const char* Name;
    const char* Path;
    std::function<void(Driver&)> Take;
    /// Nothing else goes out while it is in flight.
    bool IsAlone = false;
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.Name; }

std::vector<Picture> Pictures() {
    return {
        {"sign-in", "social-auth", [](Driver&) { GameManager::Instance()->RetryAuth(); }, true},
        {"profile read after a long pause", "get-user", [](Driver&) { GameManager::Instance()->PlayerUpdateData(); }},
        {"currency check on resume", "get-currency",
         [](Driver& driver) {
             driver.Pause();
             driver.Resume();
         }},
        {"reward window's read", "get-currency", [](Driver&) { GUIController::Instance()->RewardsClick(); }},
        {"close-book read", "get-currency", [](Driver&) { Keeper().CheckCurrency(); }},
        {"read after a lost reply", "get-user", [](Driver&) { Keeper().ReadProfileAgain({}); }},
    };
}

enum class Order { ChangeLandsLast, PictureLandsLast };

class BalanceOrderTest : public AppTest, public testing::WithParamInterface<Picture> {
protected:
    void SetUp() override {
        LaunchToLibrary();
        server.ChangePlayer(R"({"crystals": 500, "keys": 5, "money": 1000, "met_girls": ["iris"]})");
        _start = server.Player();
    }

    /// Both sides start again from the same profile.
    void StartOver(const char* start = "{}") {
        server.ChangePlayer(_start.ToString());
        server.ChangePlayer(start);
        GameManager::Instance()->PlayerUpdateDataSilent();
        driver.Wait(2);
        ASSERT_EQ(Player().Crystals, 500);
    }

    std::vector<ProfileChange> Changes() {
        auto changes = PurchasesAndRewards([](const std::string&) { return Action(); });
        changes.push_back({"audio message in the story", "buy/audio-message",
                           [](UnlockAction done) {
                               const BookEntity* book = LibraryManager::Instance()->GetBookVariantData("lighthouse");
                               Keeper().UnlockAudioMessage(*book, "audio_iris", done);
                           },
                           [] { return Player().AvailableAudioMessages.Contains("audio_iris"); }});
        changes.push_back({"girl-open", "girl-open", [](UnlockAction) { BookManager::Instance()->OpenGirl("maren"); },
                           [] { return Keeper().IsGirlOpenned("maren"); }});
        changes.push_back({"subscriber's crystals", "activate-subscription-crystals",
                           [](UnlockAction) { Keeper().CheckSubscriptionCrystalReward({}, {}); }});
        changes.push_back({"photo seen in the story", "open-photo",
                           [](UnlockAction) { Keeper().DiscoverPhoto("photo_edda"); },
                           [] { return Player().DiscoveredPhotos.Contains("photo_edda"); }});
        changes.push_back({"audio message heard in the story", "open-audio-message",
                           [](UnlockAction) { Keeper().DiscoverAudioMessage("audio_iris"); },
                           [] { return Player().DiscoveredAudioMessages.Contains("audio_iris"); }});
        // A reader who has finished the book, whose last chapter was bought.
        const char* finished = R"({"started_books": ["lighthouse"],
            "available_chapters": ["lighthouse_ch1", "lighthouse_ch2", "lighthouse_ch3"],
            "histories": {"lighthouse": {"hero_name": "Alex", "last_chapter_id": "lighthouse_ch3",
                "last_part_id": "__default", "parent_part_id": "__default", "chapter_progress": 1, "book_complete": true,
                "completed_chapters": ["lighthouse_ch1", "lighthouse_ch2", "lighthouse_ch3"]}}})";
        // As the card's restart does, which takes the key itself on a success.
        changes.push_back(
            {"chapter restart for a key", "reset-last-chapter",
             [](UnlockAction) { Keeper().ResetLastChapter("lighthouse", [] { Keeper().IncrementKeys(-1); }, {}, {}); },
             [] { return !Keeper().GetBookSaveData("lighthouse")->BookComplete; }, finished});
        changes.push_back({"book restart", "reset-book", [](UnlockAction) { Keeper().ResetBook("lighthouse", {}, {}); },
                           [] { return !Keeper().GetBookSaveData("lighthouse"); }, finished});
        return changes;
    }

    /// As the window that asked does on a success: it charges the price or credits the story's reward.
    void Make(const ProfileChange& change) {
        const int crystals = server.Player()["crystals"].AsInt();
        change.Make([this, crystals](UnlockStatus status) {
            if (status == UnlockStatus::Success)
                Keeper().IncrementCrystals(server.Player()["crystals"].AsInt() - crystals,
                                           CurrencyAccrualType::Undefined);
        });
    }

    void Play(const Picture& picture, const ProfileChange& change, Order order) {
        const int sent = server.Count(change.Path);
        const int taken = server.Count(picture.Path);
        const auto takePicture = [&] {
            picture.Take(driver);
            AwaitRequest(picture.Path, taken + 1);
        };
        const auto makeChange = [&] {
            Make(change);
            AwaitRequest(change.Path, sent + 1);
        };
        const bool changeLandsLast = order == Order::ChangeLandsLast;
        if (changeLandsLast)
            LandLast(change.Path, makeChange, takePicture);
        else
            LandLast(picture.Path, takePicture, makeChange);
        if (driver.Find("reward_claim"))
            driver.Tap("reward_claim");
        if (GUIController::Instance()->RewardWindow()->IsEnabled())
            GUIController::Instance()->RewardWindow()->Close();
        driver.Wait(2);
        EXPECT_EQ(server.Count(change.Path), sent + 1) << "sent once";
        ExpectServersProfile();
        EXPECT_TRUE(change.Holds());
    }

    void ExpectServersProfile() {
        ExpectServersBalances();
        const JsonNode held = server.Player();
        const auto ids = [&](const char* member) {
            std::set<std::string> servers;
            for (const JsonNode& id : held[member].Elements())
                servers.insert(id.Value());
            return servers;
        };
        const auto expectSame = [&](const IdList& owned, const char* member) {
            EXPECT_EQ(std::set<std::string>(owned.begin(), owned.end()), ids(member)) << member;
        };
        expectSame(Player().AvailableOptions, "available_options");
        expectSame(Player().AvailableHeads, "available_heads");
        expectSame(Player().AvailableClothes, "available_outfits");
        expectSame(Player().AvailablePhotos, "available_photos");
        expectSame(Player().AvailableAudioMessages, "available_audio_messages");
        expectSame(Player().DiscoveredPhotos, "discovered_photos");
        expectSame(Player().DiscoveredAudioMessages, "discovered_audio_messages");
        expectSame(Player().AvailableChapters, "available_chapters");
        expectSame(Player().Rewards, "rewards");
        for (const auto& girl : Player().GirlRelationships) {
            EXPECT_EQ(girl->CurrentLevel, held["girl_levels"][girl->Id].AsInt()) << girl->Id;
            EXPECT_EQ(girl->IsAvailable, ids("met_girls").contains(girl->Id)) << girl->Id;
        }
    }

private:
    JsonNode _start;
};

TEST_P(BalanceOrderTest, EndsAtTheServersProfileWhicheverOfAPictureAndAChangeLandsFirst) {
    const Picture& picture = GetParam();
    for (const ProfileChange& change : Changes())
        for (const Order order : {Order::ChangeLandsLast, Order::PictureLandsLast}) {
            if (picture.IsAlone && order == Order::PictureLandsLast)
                continue;
            SCOPED_TRACE(std::string(change.Name) +
                         (order == Order::ChangeLandsLast ? ", its reply after the picture" : ", before the picture"));
            const bool isVip = std::string_view(change.Path) == "activate-subscription-crystals";
            server.ChangeSettings(isVip ? R"({"vip": true})" : R"({"vip": false})");
            StartOver(change.Start);
            Play(picture, change, order);
        }
}

// The server acts on the purchase and never answers: the balance read waits for the purchase's deadline, and then
// reads the figures that hold it, once.
TEST_F(BalanceOrderTest, APictureHeldBackByAChangeWhoseReplyNeverLandsIsTakenAtTheChangesDeadline) {
    const ProfileChange answer = Changes().front();
    ASSERT_STREQ(answer.Path, "buy/option");
    StartOver();
    const int reads = server.Count("get-currency");
    server.Hold(answer.Path, When::AfterActing);
    Make(answer);
    ASSERT_TRUE(driver.WaitUntil([&] { return server.HeldCount() > 0; }, 10));
    Keeper().CheckCurrency();
    AwaitRequest("get-currency", reads + 1);
    driver.Wait(70);
    EXPECT_EQ(server.Count("get-currency"), reads + 2) << "read again once the purchase has ended";
    EXPECT_EQ(Player().Crystals, server.Player()["crystals"].AsInt());
    server.Release(answer.Path);
    // The message of the lost reply signs in again.
    driver.Tap("message_button");
    driver.WaitUntil([&] { return answer.Holds() && driver.Find("currency_crystals"); }, 30);
    driver.Wait(2);
    EXPECT_EQ(server.Count(answer.Path), 1);
    ExpectServersProfile();
    EXPECT_TRUE(answer.Holds()) << DescribeScreen();
}

INSTANTIATE_TEST_SUITE_P(Pictures, BalanceOrderTest, testing::ValuesIn(Pictures()), [](const auto& info) {
    std::string name = info.param.Name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

} // namespace
} // namespace Fablekit
