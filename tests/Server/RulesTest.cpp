/*
 * Checks the rules of the server by handing requests straight to the game object, with no network
 * between. The tests move the clock, now, by hand to let refills and daily rewards fall due.
 * Change puts the player into a wanted state, and Restart loads the data and the content again.
 * The small result numbers differ in meaning from one request to another, so a 2 from one says
 * nothing about a 2 from the next. Move queues and their uploads travel encrypted, and helpers
 * here wrap and unwrap them.
 */
#include "Platform/Storage/Files.h"
#include "Server/ServerTest.h"
#include "server/Cipher.h"

#include <filesystem>
#include <zip.h>

namespace Fablekit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Hour = 3600;
// Must agree with the cipher the server uses, since the tests encrypt what it decrypts and read
// what it encrypts.
const Server::Cipher SlotCipher("fablekit-11", "RmFibGVraXQgdmVjdG9yIQ==");

// The two options belong to different chapters, which lets a test see that restarting tale_ch2
// forgets its own option and keeps the other. The chapter is pasted in without escaping, so it has
// to be a plain id.
std::string SaveIn(const std::string& chapter) {
    return R"({"id": "tale", "hero_name": "Ася", "last_step_id": 4, "completed_chapters": ["tale_ch1"],
               "used_options": ["tale_ch1_a", "tale_ch2_a"], "last_chapter_id": ")" +
           chapter + "\"}";
}

std::string Upload(const std::string& moves) { return JsonObject({{"log", SlotCipher.Encrypt(moves)}}).ToString(); }
JsonNode MovesOf(const JsonNode& player) {
    return JsonNode::Parse(*SlotCipher.Decrypt(player["roulette_moves"].Value()));
}

TEST(ServerCipherTest, AgreesWithTheOpensslCommand) {
    // A fixed cipher text catches changes that a round trip would miss, such as another padding or
    // encoding used alike in both directions.
    const std::string text = R"([{"type":3,"count":7}])";
    const std::string cipherText = "eDJBWlpoWDhIK2ZVVUJjVlUrcGovN3RETHJPalBrZjcrM0Y5NmZoSit3RT0=";
    EXPECT_EQ(SlotCipher.Encrypt(text), cipherText);
    EXPECT_EQ(SlotCipher.Decrypt(cipherText), text);
}

TEST_F(ServerTest, ConsentFollowsItsVersionAndGoesWithTheAccount) {
    // 0 means not accepted, 1 accepted, 2 accepted in an older version than the settings now ask
    // for.
    const auto check = [&] { return Get("user/check-consent")["result"].AsInt(); };
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(Send("user/accept-consent", R"({"consent_version": 1})"), 1);
    EXPECT_EQ(check(), 1);
    game->ChangeSettings(R"({"consent_version": 2})");
    EXPECT_EQ(check(), 2);
    EXPECT_EQ(Get("user/check-consent")["actual_version"].AsInt(), 2);

    Post("buy/option", {{"id", "kiss"}});
    EXPECT_EQ(SignIn()["result"].AsInt(), 1);
    // Deleting takes the purchase and the consent along: the next SignIn answers 2 for a new
    // account, with 100 crystals again, where the one before answered 1 for a known one.
    Post("user/delete");
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(SignIn()["result"].AsInt(), 2);
    EXPECT_EQ(Balance("crystals"), 100);
    EXPECT_THAT(Profile()["available_outfits"].AsStringList(), ElementsAre("coat"));
}

TEST_F(ServerTest, AnotherDevicesUserIdIsRefusedAndNoneMeansTheDevicesOwn) {
    const std::string first = userId;
    // The quote and the SQL in this name have to be kept as plain text, so that signing in and
    // buying work as for a plainer name.
    device = "qv_'; DROP TABLE players; --";
    SignIn();
    Server::Request request = MakePost("buy/option", {{"id", "kiss"}});
    // The id belongs to the other device, so the request is refused with status 4 and nothing is
    // charged. Without the header the device's own player pays, and qv_reader keeps its 100.
    request.Headers["user-id"] = first;
    EXPECT_EQ(JsonNode::Parse(game->Answer(request).Body)["status"].AsInt(), 4);
    EXPECT_EQ(Balance("crystals"), 100);

    request.Headers.erase("user-id");
    EXPECT_EQ(Ask(request)["result"].AsInt(), 1);
    EXPECT_EQ(Balance("crystals"), 88);
    EXPECT_EQ(JsonNode::Parse(game->ReadPlayer("qv_reader"))["crystals"].AsInt(), 100);
}

TEST_F(ServerTest, APurchaseIsChargedOnceAtTheContentsPriceAndSurvivesARestart) {
    const struct {
        std::string path, id, list, currency;
        // An owned item answers 2 but an owned chapter 3, as 2 there stands for a chapter that
        // needs no buying.
        int price, whenOwned;
    } purchases[] = {
        {"buy/option", "kiss", "available_options", "crystals", 12, 2},
        {"buy/outfit", "gown", "available_outfits", "crystals", 15, 2},
        {"buy/head", "braid", "available_heads", "crystals", 4, 2},
        {"buy/photo", "portrait", "available_photos", "crystals", 7, 2},
        {"buy/audio-message", "voice", "available_audio_messages", "crystals", 9, 2},
        {"buy/chapter-for-crystals", "date_ch1", "available_chapters", "crystals", 20, 3},
        {"buy/chapter-for-keys", "tale_ch2", "available_chapters", "keys", 1, 3},
    };
    for (const auto& [path, id, list, currency, price, whenOwned] : purchases) {
        SCOPED_TRACE(path);
        // One short of the price is refused. With twice the price, exactly one price must be left
        // after the repeat: for the option, 24 less 12 leaves 12, and a second charge would leave
        // 0.
        Change(JsonObject({{currency, price - 1}}).ToString());
        EXPECT_EQ(Post(path, {{"id", id}}), 0);
        Change(JsonObject({{currency, price * 2}}).ToString());
        EXPECT_EQ(Post(path, {{"id", id}}), 1);
        Restart();
        EXPECT_EQ(Post(path, {{"id", id}}), whenOwned);
        EXPECT_EQ(Balance(currency), price);
        EXPECT_THAT(Profile()[list].AsStringList(), Contains(id));
    }
}

TEST_F(ServerTest, ABookIsReadSavedAndCompleted) {
    const std::string second = R"({"book_id": "tale", "chapter_id": "tale_ch2"})";
    EXPECT_EQ(Post("user/complete-last-chapter", {{"book_id", "tale"}, {"chapter_id", "tale_ch1"}}), 0);
    EXPECT_EQ(Post("buy/chapter-for-keys", {{"id", "tale_ch1"}}), 2);
    EXPECT_EQ(Send("user/start-book", R"({"book_id": "tale", "chapter_id": "tale_ch1"})"), 1);
    EXPECT_EQ(Post("user/complete-last-chapter", {{"book_id", "tale"}, {"chapter_id", "tale_ch1"}}), 1);

    EXPECT_EQ(Send("user/start-book", second), 0);
    EXPECT_EQ(Send("user/save-book-progress", SaveIn("tale_ch2")), 0);
    Post("buy/chapter-for-keys", {{"id", "tale_ch2"}});
    EXPECT_EQ(Send("user/start-book", second), 2);
    EXPECT_EQ(Send("user/save-book-progress", SaveIn("tale_ch2")), 1);
    EXPECT_EQ(Post("user/complete-last-chapter", {{"book_id", "tale"}, {"chapter_id", "tale_ch2"}}), 2);

    const JsonNode save = Profile()["histories"]["tale"];
    EXPECT_EQ(save["hero_name"].Value(), "Ася");
    EXPECT_TRUE(save["book_complete"].AsBool());
    EXPECT_THAT(Profile()["finished_chapters"].AsStringList(), ElementsAre("tale_ch1", "tale_ch2"));

    // Resetting removes the save, so a second reset finds none; the bought chapter stays.
    EXPECT_EQ(Post("user/reset-book", {{"book_id", "tale"}}), 1);
    EXPECT_EQ(Post("user/reset-book", {{"book_id", "tale"}}), 0);
    EXPECT_EQ(Profile()["histories"].Count(), 0);
    EXPECT_THAT(Profile()["available_chapters"].AsStringList(), Contains("tale_ch2"));
}

TEST_F(ServerTest, RestartingABoughtChapterCostsAKeyExceptAtAChapterEnd) {
    const auto restart = [&] { return Post("user/reset-last-chapter", {{"book_id", "tale"}}); };
    Post("buy/chapter-for-keys", {{"id", "tale_ch2"}});
    Send("user/save-book-progress", SaveIn("tale_ch2"));
    // Of the 2 keys at the start, one went on the chapter and one goes on this restart. The save
    // returns to the chapter's first step and loses the option used in tale_ch2.
    EXPECT_EQ(restart(), 2);
    EXPECT_EQ(Balance("keys"), 0);
    const JsonNode save = Profile()["histories"]["tale"];
    EXPECT_EQ(save["last_part_id"].Value(), "__default");
    EXPECT_EQ(save["last_step_id"].AsInt(), 0);
    EXPECT_THAT(save["used_options"].AsStringList(), ElementsAre("tale_ch1_a"));

    EXPECT_EQ(restart(), 3);
    Post("user/complete-last-chapter", {{"book_id", "tale"}, {"chapter_id", "tale_ch2"}});
    EXPECT_EQ(restart(), 3) << "the book's end is not a chapter's end";
    // This save lists tale_ch2 as completed while still standing in it, so the restart succeeds
    // with no key left and takes tale_ch2 off the completed list.
    Send("user/save-book-progress",
         R"({"id": "tale", "last_chapter_id": "tale_ch2", "completed_chapters": ["tale_ch1", "tale_ch2"]})");
    EXPECT_EQ(restart(), 2);
    EXPECT_THAT(Profile()["histories"]["tale"]["completed_chapters"].AsStringList(), ElementsAre("tale_ch1"));

    Send("user/save-book-progress", SaveIn("tale_ch1"));
    EXPECT_EQ(restart(), 1);
    EXPECT_EQ(restart(), 0);
}

TEST_F(ServerTest, RewardsArePaidOnceAndTheDailyOneCountsDown) {
    EXPECT_EQ(Post("user/reward-user", {{"id", "prize"}}), 1);
    EXPECT_EQ(Post("user/reward-user", {{"id", "prize"}}), 0);
    EXPECT_EQ(Post("user/get-free-daily-reward"), 1);
    // The time of day holds the time left, not the moment of the update. Right after the claim 24
    // hours are left, which a time of day cannot show, so it reads 23:59:59; after 20 h and 30 s
    // it reads 03:59:30.
    EXPECT_EQ(Get("user/get-currency")["next_update"].Value(), "2024-05-01T23:59:59");
    now += 20 * Hour + 30;
    EXPECT_EQ(Post("user/get-free-daily-reward"), 0);
    EXPECT_EQ(Get("user/get-currency")["next_update"].Value(), "2024-05-02T03:59:30");
    EXPECT_EQ(Balance("crystals"), 108);
    now += 4 * Hour;
    EXPECT_EQ(Get("user/get-currency")["available_daily_free_reward"].AsInt(), 1);
}

TEST_F(ServerTest, AVipGetsMoreAndPaysNoKeys) {
    const auto claim = [&] { return Get("user/activate-subscription-crystals")["result"].AsInt(); };
    EXPECT_EQ(claim(), 0);
    game->ChangeSettings(R"({"vip": true})");
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(claim(), 0);
    Post("user/reward-user", {{"id", "prize"}});
    Post("user/get-free-daily-reward");
    // The start, the subscription's 10, then the prize of 3 and the daily 5, both doubled.
    EXPECT_EQ(Balance("crystals"), 100 + 10 + 2 * (3 + 5));
    EXPECT_EQ(Post("buy/chapter-for-keys", {{"id", "tale_ch2"}}), 1);
    EXPECT_EQ(Balance("keys"), 2);
}

TEST_F(ServerTest, RefillsStartAtTheSpendingAndStopAtTheLimit) {
    // Time spent at the full limit earns nothing in advance: were it counted, the energy would be
    // back at once.
    now += 100 * Hour;
    Change(R"({"keys": 0, "energy": 0})");
    now += 1250;
    EXPECT_EQ(Balance("energy"), 10);
    // 1250 + 550 makes 1800 s since the spending, so the schedule runs from there and not from the
    // last look at the balance.
    EXPECT_EQ(Profile()["next_energy_time"].AsInt64(), now + 550);
    EXPECT_EQ(Balance("keys"), 0);
    now += 100 * Hour;
    EXPECT_EQ(Balance("energy"), 30);
    EXPECT_EQ(Balance("keys"), 2);
    Change(R"({"energy": 70})");
    now += Hour;
    EXPECT_EQ(Balance("energy"), 70);
}

TEST_F(ServerTest, AGirlsLevelsCostMoneyAndGiveTheirRewards) {
    const auto upgrade = MakePost("user/girl-relationship-upgrade", {{"girl_id", "ann"}});
    EXPECT_EQ(Post("user/girl-open", {{"girl_id", "ann"}}), 1);
    EXPECT_EQ(Ask(upgrade)["result"].AsInt(), 1);
    // 2 means too little money; with 1000 the same request succeeds and costs 250, and beyond the
    // last level it turns into an error with code 400.
    EXPECT_EQ(Ask(upgrade)["result"].AsInt(), 2);
    Change(R"({"money": 1000})");
    EXPECT_EQ(Ask(upgrade)["result"].AsInt(), 1);
    EXPECT_EQ(game->Answer(upgrade).Code, 400);

    const JsonNode player = Profile();
    EXPECT_EQ(player["money"].AsInt(), 750);
    EXPECT_EQ(player["relationships"]["tale"]["ann"]["current_level"].AsInt(), 2);
    EXPECT_EQ(player["relationships"]["tale"]["ann"]["is_available"].AsInt(), 1);
    EXPECT_THAT(player["available_photos"].AsStringList(), ElementsAre("keepsake"));
    EXPECT_THAT(player["available_chapters"].AsStringList(), ElementsAre("date_ch1"));
    EXPECT_EQ(Post("user/open-photo", {{"id", "keepsake"}}), 0);
    EXPECT_EQ(Post("user/open-photo", {{"id", "portrait"}}), 1);
}

TEST_F(ServerTest, PlayedMovesPayPrizesQuestAndJackpot) {
    Change(R"({"money": 0, "jackpot_piece": 9, "moves": [{"type": 2, "count": 25}, {"type": 11, "count": [0, 10, 30]},
               {"type": 12, "count": 1}, {"type": 10, "count": 77}]})");
    EXPECT_EQ(Get("user/get-jackpot")["result"].AsInt(), 2);
    const JsonNode player = Ask(MakeJson("user/roulette-results", Upload(R"([
        {"type": 2, "multiple": 10, "quest_chips": 10}, {"type": 11, "multiple": 5, "quest_chips": 5},
        {"type": 12, "multiple": 2, "quest_chips": 0}])")))["player"];
    // Counts are multiplied by the bet, a list by its sum: 250, 200, and 250 for the quest that
    // the 15 chips finish. The bets of 10, 5 and 2 are paid from 30 energy, leaving 13.
    EXPECT_EQ(player["money"].AsInt(), 25 * 10 + 40 * 5 + 250);
    EXPECT_EQ(player["energy"].AsInt(), 13);
    EXPECT_EQ(player["current_roulette_quest"]["target_type"].Value(), "box");
    EXPECT_EQ(player["current_roulette_quest_progress"].AsInt(), 0);
    // The unplayed move, marked by its count of 77, stays at the head, and new ones fill the queue
    // up to 60.
    EXPECT_EQ(MovesOf(player).Count(), 60);
    EXPECT_EQ(MovesOf(player).Elements().front()["count"].AsInt(), 77);

    const JsonNode winner = Get("user/get-jackpot")["player"];
    // The piece counts twice for its bet of 2: 9 + 2 makes 11, the jackpot takes 10 and adds 1000
    // to the 700.
    EXPECT_EQ(winner["money"].AsInt(), 1700);
    EXPECT_EQ(winner["jackpot_piece"].AsInt(), 1);
}

TEST_F(ServerTest, AnUploadThatDiffersFromTheQueueChangesNothing) {
    Change(R"({"energy": 6, "moves": [{"type": 1, "count": 10}, {"type": 2, "count": 25}]})");
    const std::string before = game->ReadPlayer(device);
    // Each row spoils the second move after a correct first one, which costs 1 of the 6 energy: a
    // wrong type, bets of 4, 0 and -1 that are not offered, a bet of 10 with 5 energy left, and
    // chips that are neither 0 nor the bet. The first move must not be kept either.
    const int secondMoves[][3] = {{3, 1, 0}, {2, 4, 0}, {2, 0, 0}, {2, -1, 0}, {2, 10, 0}, {2, 1, 4}, {2, 2, 1}};
    for (const auto& [type, bet, chips] : secondMoves) {
        const JsonObject move({{"type", type}, {"multiple", bet}, {"quest_chips", chips}});
        const std::string log = R"([{"type": 1, "multiple": 1, "quest_chips": 1}, )" + move.ToString() + "]";
        EXPECT_EQ(Send("user/roulette-results", Upload(log)), 2) << log;
        EXPECT_EQ(game->ReadPlayer(device), before);
    }
}

TEST_F(ServerTest, EachRouletteTypeRollsItsOwnFamily) {
    // Each row gives a roulette type with the first and last move type it may roll; the twelfth
    // type of a family is the one whose count is a list, such as 11 or 24.
    for (const auto& [type, first, last] : {std::array{1, 0, 12}, {2, 13, 30}, {3, 31, 43}, {4, 44, 61}}) {
        game->ChangeSettings(JsonObject({{"roulette_type", type}, {"slot_seed", 5}}).ToString());
        Change(R"({"moves": []})");
        const JsonNode moves = MovesOf(SignIn()["player"]);
        ASSERT_GT(moves.Count(), 0);
        for (const JsonNode& move : moves.Elements()) {
            EXPECT_EQ(std::clamp(move["type"].AsInt(), first, last), move["type"].AsInt());
            EXPECT_EQ(move["count"].IsArray(), move["type"].AsInt() == first + 11);
        }
    }
}

TEST_F(ServerTest, MalformedRequestsGetAnErrorAndChangeNothing) {
    // Less obvious rows: 4294967297 is 2^32 + 1 and would pass for version 1 if cut to 32 bits;
    // the 100000 nested brackets must be turned down without exhausting the stack; the last two
    // paths try to leave the content folder, by .. and by an absolute path.
    const std::pair<Server::Request, int> cases[] = {
        {{"GET", "/api/user/get-user"}, 400},
        {MakeJson("user/social-auth", "[]"), 400},
        {MakePost("buy/option", {}), 400},
        {MakePost("buy/option", {{"id", "\xff"}}), 400},
        {MakePost("buy/photo", {{"id", "nothing"}}), 400},
        {MakePost("buy/chapter-for-keys", {{"id", "date_ch1"}}), 400},
        {MakePost("user/reward-user", {{"id", "nothing"}}), 400},
        {MakeJson("user/start-book", R"({"book_id": "date", "chapter_id": "tale_ch1"})"), 400},
        {MakeJson("user/save-book-progress", "{\"id\":"), 400},
        {MakeJson("user/save-book-progress", std::string(100000, '[') + std::string(100000, ']')), 400},
        {MakeJson("user/save-book-progress", R"({"id":"tale","last_chapter_id":"tale_ch1","used_options":[1]})"), 400},
        {MakeJson("user/accept-consent", R"({"consent_version": 4294967297})"), 400},
        {MakeJson("user/roulette-results", R"({"log": "not a cipher text"})"), 400},
        {MakeJson("user/roulette-results", Upload("[7]")), 400},
        {Make("GET", "user/delete"), 405},
        {Make("GET", "user/nothing"), 404},
        {{"GET", "/content/../server/settings.json"}, 404},
        {{"GET", "/content/" + temp / "server/settings.json"}, 404},
    };
    const std::string before = game->ReadPlayer(device);
    for (const auto& [request, code] : cases) {
        const Server::Reply reply = game->Answer(request);
        EXPECT_EQ(reply.Code, code) << request.Path << ": " << reply.Body;
        EXPECT_NE(JsonNode::Parse(reply.Body)["error"].Value(), "");
    }
    EXPECT_EQ(game->ReadPlayer(device), before);
}

// A library packed some other way may hold them.
TEST_F(ServerTest, APriceThatIsNotAWholeNumberOfZeroOrMoreIsNamed) {
    const struct {
        std::string bundle, entry, text, told;
    } cases[] = {
        {"tale", "prices.json", R"({"clothes": {"gown": -30}})",
         "android/tale: \"clothes\": \"gown\": the price -30 is not a whole number"},
        {"tale", "prices.json", R"({"options": {"kiss": "20"}})", "\"options\": \"kiss\": the price \"20\""},
        {"tale", "prices.json", R"({"rewards": {"prize": 2.5}})", "\"rewards\": \"prize\": the price 2.5"},
        {"stories_list", "stories_list.json", R"({"tale": {"photos": {"portrait": {"price": -15}}}})",
         "android/stories_list: the book \"tale\": \"photos\": \"portrait\": the price -15"},
        {"stories_list", "stories_list.json", R"({"tale": {"girls": {"ann": {"levels": [{"cost": "20"}]}}}})",
         "the girl \"ann\", level 1: \"cost\": the price \"20\""},
    };
    for (const auto& bad : cases) {
        const std::string bundle = content + "/android/" + bad.bundle;
        zip_t* archive = zip_open(bundle.c_str(), 0, nullptr);
        // libzip reads the text when the archive is closed and does not copy it here, so bad.text
        // has to outlive zip_close.
        zip_file_add(archive, bad.entry.c_str(), zip_source_buffer(archive, bad.text.data(), bad.text.size(), 0),
                     ZIP_FL_OVERWRITE);
        zip_close(archive);
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::exception>(HasSubstr(bad.told))) << bad.text;
        std::filesystem::remove_all(content);
        PackSmallLibrary(content);
    }
}

TEST_F(ServerTest, TheSettingsFileSetsTheEconomyAndABadOneIsNamed) {
    EXPECT_EQ(Profile()["ads_useless_energy"].AsInt(), 10);
    Files::Write(temp / "server/settings.json", R"({"start": {"crystals": 7}, "roulette_type": 0, "ad_energy": 6})");
    Restart();
    // Start values are given when an account is created, so a new device is needed to see the 7
    // crystals; keys, left out of the file, keep their default of 2.
    device = "qv_other";
    const JsonNode player = SignIn()["player"];
    EXPECT_EQ(player["crystals"].AsInt(), 7);
    EXPECT_EQ(player["keys"].AsInt(), 2);
    EXPECT_EQ(player["ads_useless_energy"].AsInt(), 6);
    EXPECT_EQ(MovesOf(player).Count(), 0);

    for (const char* text :
         {"{", R"({"vipp": true})", R"({"roulette_type": 9})", R"({"key_refill": {"seconds": 0}})"}) {
        Files::Write(temp / "server/settings.json", text);
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::exception>(HasSubstr("settings.json"))) << text;
    }
}

} // namespace
} // namespace Fablekit
