/*
 * Covers the way from the text of a bundles list to bundles loaded in the cache. The first tests
 * parse lists alone and check which names are kept, which are left out and which make the whole
 * list fail. The rest launch the app against a test server, send batches to the bundles manager
 * and let the driver run, then compare the recorded outcomes, progress and server requests. The
 * last group limits the size of files to make a download fail while it is being written.
 */
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/ContentUpdateTest.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/BooksBundlesSystem/BundlesListJsonWorker.h"
#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/BooksBundlesSystem/ContentLimits.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <limits>

namespace Fablekit {
namespace {

using namespace testing;

BundlesList ReadList(const std::string& json) {
    BundlesList list;
    BundlesListJsonWorker::Deserialize(list, JsonNode::Parse(json));
    return list;
}

// Compares the name alone, so a hash or size that differs does not fail the match.
auto Named(const std::string& name) { return Field(&BundleData::Bundle, name); }

TEST(BundlesList, FindsTheBundlesOfEachPurpose) {
    // Names are expected in lower case, and the size does not fit in 32 bits. The chapter id is
    // once a number and once a string; both read as "1", and the first entry wins. The book "odd"
    // has a string for its chapters and gives an empty result, not an error.
    const BundlesList list = ReadList(R"({
        "stories_list": {"bundle": "Stories_List", "hash": "AB", "size": 5000000000},
        "atlases": [{"bundle": "art"}],
        "photos": [{"bundle": "photos/sea"}, {"bundle": "photos/hill"}, {"bundle": "photos/sea_2"}],
        "books": {"odd": {"chapters": "none"},
                  "sea": {"chapters": [{"chapter_id": 1, "bundles": [{"bundle": "first"}]},
                                       {"chapter_id": "1", "bundles": [{"bundle": "second"}]}]}}})");
    EXPECT_EQ(list.BooksList.Hash, "AB");
    EXPECT_EQ(list.BooksList.Size, 5000000000);
    EXPECT_THAT(list.GetInitializationBundles(), ElementsAre(Named("stories_list"), Named("art")));
    EXPECT_THAT(list.GetChapterBundles("sea", "1"), ElementsAre(Named("first")));
    EXPECT_THAT(list.GetChapterBundles("odd", "1"), IsEmpty());

    // Both known photos lie under "photos/sea", which selects that bundle and its numbered sibling
    // "photos/sea_2", each once. "photos/hill" is not touched, and the unknown id is skipped.
    LibraryManager::Instance()->PhotosPaths = {{"a", "photos/sea/a"}, {"b", "photos/sea/b"}};
    EXPECT_THAT(list.GetPhotoMediaBundles({"a", "unknown", "b"}),
                ElementsAre(Named("photos/sea"), Named("photos/sea_2")));
}

TEST(BundlesList, LeavesOutWhatItCannotReadUnlessTheStartNeedsIt) {
    // Here localization is an object where the other lists are arrays, so it reads as empty. Among
    // the atlases, ".." is refused as a whole segment, whereas "a..b/c" merely has dots inside a
    // name and stays.
    const BundlesList list = ReadList(R"({
        "localization": {"bundle": "texts"},
        "atlases": [{"bundle": "art"}, 1, {"bundle": "../api/user/delete"}, {"bundle": "/api"}, {"bundle": "a/.."},
                    {"bundle": "%2e%2e/api"}, {"bundle": "a\\..\\..\\api"}, {"bundle": 5}, {}, {"bundle": "a..b/c"}],
        "photos": null,
        "books": {"odd": 1,
                  "sea": {"chapters": [null, {"chapter_id": 1, "bundles": [{"bundle": "/sea"}, {"bundle": "sea"}]}]}}})");
    EXPECT_THAT(list.Atlases, ElementsAre(Named("art"), Named("a..b/c")));
    EXPECT_THAT(list.Localization, IsEmpty());
    EXPECT_THAT(list.Books.Keys(), ElementsAre("sea"));
    EXPECT_THAT(list.GetChapterBundles("sea", "1"), ElementsAre(Named("sea")));

    // The root, the config and the stories list cannot be left out: a bad one makes the whole list
    // throw.
    for (const char* json : {"[]", R"({"config": null})", R"({"stories_list": {"bundle": "../stories_list"}})",
                             R"({"config": {"bundle": "/config"}})"})
        EXPECT_THROW(ReadList(json), FormatError) << json;
}

TEST(BundlesList, LeavesOutANameThatLeadsOutOfThePlatformsFolderHoweverItIsEncoded) {
    // The flag tells whether the name stays. Escapes are followed through several layers: "%252e"
    // becomes "%2e" and then a dot. The "%c0%ae" and "%e0%80%ae" forms are overlong UTF-8
    // spellings of a dot and count as one. Sequences that are not valid escapes, such as "%zz", do
    // no harm and stay.
    const std::pair<std::string, bool> names[] = {
        {"%2e%2e/api", false},
        {"%2E%2E/api", false},
        {".%2E/api", false},
        {"a%2F..%2f..%2Fapi", false},
        {"..%5capi", false},
        {"..%5Capi", false},
        {"%5capi", false},
        {"%5C%5Chost%5Cshare", false},
        {"%252e%252e/api", false},
        {"%25252E.%2f%255c", false},
        {"%c0%ae%c0%ae/api", false},
        {"%e0%80%ae./api", false},
        {"a%2e%2eb/c", true},
        {"photos%2Fsea", true},
        {"100%25", true},
        {"%zz%2", true},
        {"%d1%91%d0%b6", true},
    };
    JsonNode atlases = JsonArray();
    std::vector<Matcher<const BundleData&>> kept;
    for (const auto& [name, stays] : names) {
        atlases.Add(JsonObject({{"bundle", name}, {"hash", "AB"}}));
        // A name that stays keeps its escapes and is only put in lower case: "photos%2Fsea"
        // becomes "photos%2fsea".
        if (stays)
            kept.push_back(Named(Strings::ToLower(name)));
    }
    EXPECT_THAT(ReadList(JsonObject({{"atlases", atlases}}).ToString()).Atlases, ElementsAreArray(kept));
}

// A proxy may decode a name as many times as it holds escapes of escapes: each decoding costs the whole name, and a
// list that is stored is read again at every launch.
TEST(BundlesList, ReadsANameOfNestedEscapesInOnePassAndLeavesOutOneTooLongForAPath) {
    // A depth of 2 with "2e" gives "%25252e", which takes three decodings to become a dot:
    // "%252e", "%2e", ".".
    const auto nested = [](int depth, const std::string& escape) {
        std::string name = "%";
        for (int level = 0; level < depth; ++level)
            name += "25";
        return name + escape;
    };
    // Fully decoded, this is "../api".
    const std::string deep = nested(240, "2e") + nested(240, "2e") + "/api";
    const std::string longest(ContentLimits::LongestBundleName, 'a');
    JsonNode atlases = JsonArray();
    // The length limit is inclusive: the longest name stays and one more character drops it. The
    // last name is nested as deeply as the first but hides only a letter, so it shows that depth
    // by itself is no reason to leave a name out.
    for (const std::string& name : {deep, nested(40'000, "2e"), longest, longest + "a", nested(240, "41")})
        atlases.Add(JsonObject({{"bundle", name}, {"hash", "AB"}}));
    EXPECT_THAT(ReadList(JsonObject({{"atlases", atlases}}).ToString()).Atlases,
                ElementsAre(Named(longest), Named(Strings::ToLower(nested(240, "41")))));
}

class Bundles : public ContentUpdateTest {
protected:
    // The callbacks can run after this call has returned, while the driver waits, so the name is
    // captured by copy. Outcomes are kept in the order in which requests end, which the tests rely
    // on.
    void Request(const std::string& name, const std::vector<BundleData>& bundles) {
        BundlesManager::Instance()->BundlesRequest(
            BundleType::Chapter, bundles, [=, this] { outcomes.push_back(name + " loaded"); },
            [=, this](BundlesError error) { outcomes.push_back(name + " " + NameOf(error)); },
            [this](float value) { progress.push_back(value); });
    }

    // Returns a copy, so entries a test holds keep their old hash and size when the manager takes
    // in another list.
    static std::vector<BundleData> Photos() { return BundlesManager::Instance()->BundlesList().Photos; }

    std::vector<std::string> outcomes;
    std::vector<float> progress;
};

TEST_F(Bundles, OverlappingRequestsWaitTheirTurnAndAFailureEndsOnlyItsOwn) {
    LaunchToConsent();
    const std::vector<BundleData> photos = Photos();
    // Marks where the launch's own requests end, so that only the downloads of the batches are
    // compared.
    const size_t earlier = server.Requests().size();
    server.Replace(photos[1].Bundle, 404, "");
    Request("first", {photos[0], photos[1], photos[2]});
    Request("second", {photos[0], photos[3]});
    Request("empty", {});
    driver.Wait(3);

    // The failure at the second photo ends the first batch, so the third is never fetched. The
    // second batch does not fetch the shared first photo again, and an empty batch also waits its
    // turn before it reports success.
    EXPECT_THAT(outcomes, ElementsAre("first MakeBundlesList_BundleDownloadingError", "second loaded", "empty loaded"));
    EXPECT_THAT(Downloads(earlier), ElementsAre(photos[0].Bundle, photos[1].Bundle, photos[3].Bundle));
}

TEST_F(Bundles, ABundleThatWasUpdatedDuringTheRunLoadsInItsNewVersion) {
    LaunchToConsent();
    // Copied before the new version is published, so the request below is made with the outdated
    // entry.
    const BundleData photos = Photos()[0];
    Publish(photos.Bundle, {{"news.json", "[]"}});
    Request("photos", {photos});
    driver.Wait(2);
    EXPECT_THAT(outcomes, ElementsAre("photos loaded"));
    EXPECT_TRUE(BundlesManager::Instance()->GetAssetFromCache<TextAsset>(photos.Bundle, "news", false));
}

TEST_F(Bundles, ABundleListedAtASizeBeyondAnyNumberLoadsUnderTheCeiling) {
    LaunchToConsent();
    BundleData photos = Photos()[0];
    // Adding even one byte of allowance to this size would overflow an int64_t.
    photos.Size = std::numeric_limits<int64_t>::max(); // what a "size" of 1e30 reads as
    Request("photos", {photos});
    driver.Wait(2);
    EXPECT_THAT(outcomes, ElementsAre("photos loaded"));
}

TEST_F(Bundles, AFailedBatchIsNoLongerActive) {
    LaunchToConsent();
    // Holding the photo's answer keeps the batch unfinished, so it can be seen active before the
    // failure.
    server.Hold(Photos()[0].Bundle);
    Request("photo", {Photos()[0], {"unlisted", "0123456789abcdef0123456789abcdef"}});
    driver.Wait(1);
    EXPECT_TRUE(BundlesManager::Instance()->IsLoadActive());
    server.Release(Photos()[0].Bundle);
    driver.Wait(1);
    EXPECT_THAT(outcomes, ElementsAre("photo MakeBundlesList_BundleDownloadingError"));
    EXPECT_FALSE(BundlesManager::Instance()->IsLoadActive());
}

TEST_F(Bundles, ProgressCountsLoadedBundlesAndSkipsThoseWithoutAHash) {
    LaunchToConsent();
    const BundlesList& list = BundlesManager::Instance()->BundlesList();
    // Progress is the share of entries already passed: with four entries it goes 0, 0.25, 0.5,
    // 0.75, and 1 is not reported. The entry without a hash is skipped and the repeated one is not
    // merged, yet both take a step.
    Request("cached", {list.GameConfig, {"no_hash"}, list.BooksList, list.GameConfig});
    driver.Wait(1);
    EXPECT_THAT(outcomes, ElementsAre("cached loaded"));
    EXPECT_THAT(progress, ElementsAre(0, 0.25, 0.5, 0.75));
    // This refusal is thrown by the call itself, so it needs neither callbacks nor a wait.
    EXPECT_THROW(BundlesManager::Instance()->BundlesRequest(BundleType::Base, Photos(), {}, {}), std::invalid_argument);
}

TEST_F(Bundles, AMissingDeviceCopyIsFetchedAgainEvenAtVersionZero) {
    // The stored version is 0 and the server's answer names none, so the versions alone give no
    // clear reason to download. The list must be fetched because the device has no copy of it.
    Preferences::SetInt("bundles_list_version", 0);
    server.Replace("info_version.json", 200, "{}", TestServer::Always);
    Launch();
    Tap("message_button");
    reader.Await(StoryReader::ControlShows("consent_toggle"));
    EXPECT_EQ(server.Count("bundles_list.json"), 1);
}

TEST_F(Bundles, ANewListThatDoesNotReadFailsTheStartAsAnUnreadableListDoes) {
    LaunchToConsent();
    // The list is valid JSON, but its config is not an object. The error has to arrive through the
    // callback and not as an exception out of the driver.
    ServeList(R"({"config": 5})");
    BundlesManager::Instance()->ConfigRequest(
        [this] { outcomes.push_back("start loaded"); },
        [this](BundlesError error) { outcomes.push_back("start " + NameOf(error)); });
    driver.Wait(1);
    EXPECT_THAT(outcomes, ElementsAre("start LoadBundles_UnexpectedError"));
}

TEST_F(Bundles, TheAddressFollowsThePlatformAndTheUrlVersion) {
    // The configuration has to be set before Launch for the first requests to follow it.
    Configure(R"({"platform": "ios", "game": {"bundle_url_version": "v2"}})");
    // The two platforms get different versions, so a list request shows that the iOS one was used.
    // The version file lies above the platform's folder and the list inside it.
    server.Replace("info_version.json", 200, R"({"current_version_android": -1, "current_version_ios": 4})");
    Launch();
    AwaitRequest("bundles_list.json");
    EXPECT_EQ(server.Last("info_version.json").Path, "/content/v2/info_version.json");
    EXPECT_EQ(server.Last("bundles_list.json").Path, "/content/v2/ios/bundles_list.json");
}

// The iterator's own descriptor is counted as well, but it is in both readings and cancels out in
// their difference.
int OpenFiles() { return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})); }

TEST_F(Bundles, ManyLoadedBundlesHoldFewFilesOpenAndOneCopyOfTheSameBytes) {
    LaunchToConsent();
    const std::string bundle = Zip({{"news.json", R"(["calm"])"}});
    server.Replace("/pack", 200, bundle, TestServer::Always);
    std::vector<BundleData> many;
    // The names differ, from "many/0/pack" to "many/299/pack", while the hash is the same for all,
    // which is what lets a single download serve them.
    for (int index = 0; index < 300; ++index)
        many.push_back({Format("many/{0}/pack", index), Crypto::Md5Hex(bundle), static_cast<int64_t>(bundle.size())});
    // Taken after the launch, so files the app already holds are not charged to the batch.
    const int before = OpenFiles();
    Request("many", many);
    driver.Wait(60);
    const int opened = OpenFiles() - before;
    std::cout << "Loading " << many.size() << " bundles of the same bytes fetched " << server.Count("/pack")
              << " and opened " << opened << " files" << std::endl;
    EXPECT_THAT(outcomes, ElementsAre("many loaded"));
    EXPECT_LT(opened, 20);
    EXPECT_EQ(server.Count("/pack"), 1);
    // Keeping few files open must not cost access: the first and the last bundle can both still be
    // read.
    for (const BundleData& entry : {many.front(), many.back()})
        EXPECT_EQ(BundlesManager::Instance()->GetAssetFromCache<TextAsset>(entry.Bundle, "news", false).Text(),
                  R"(["calm"])");
}

class FullDisk : public Bundles, public WithParamInterface<int64_t> {};

// A limit on the size of a file stands for a disk that fills while a bundle arrives; the parameter is how far short
// of the bundle's end it cuts. This bundle ends a little past a whole number of the client's reads, so that its end
// is written only when the file closes.
TEST_P(FullDisk, EndsTheDownloadAsAFailureAndLeavesNothingInTheCache) {
    // By default this signal ends the process when a write passes the limit. Ignored, it leaves
    // the write to fail with an error that the download can report.
    std::signal(SIGXFSZ, SIG_IGN);
    LaunchToConsent();
    const BundleData photos = Photos()[1];
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit cut = unlimited;
    // Only the soft limit is lowered, so the process may raise it again later. A bundle of 150,022
    // bytes with the parameter 22 would be cut at 150,000. The photo must be larger than the
    // greatest parameter, or the difference turns negative and the cast makes it a huge limit.
    cut.rlim_cur = static_cast<rlim_t>(photos.Size - GetParam());
    setrlimit(RLIMIT_FSIZE, &cut);
    Request("cut", {photos});
    driver.Wait(3);
    // The limit holds for every file the process writes, so it is lifted before the checks and
    // before the second download.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_THAT(outcomes, ElementsAre("cut MakeBundlesList_BundleDownloadingError"));
    // The bundle's cache folder is named by the MD5 of its name; an empty listing means that no
    // partial file stayed behind.
    EXPECT_THAT(Files::List(options.Runtime.DataFolder + "/bundles/" + Crypto::Md5Hex(photos.Bundle)), IsEmpty());

    // The same bundle is requested again in the same run: the failed attempt must not stand in its
    // way.
    Request("whole", {photos});
    driver.Wait(3);
    EXPECT_THAT(outcomes, ElementsAre(_, "whole loaded"));
}

// The cuts range from the last byte alone to the final 100,000 bytes.
INSTANTIATE_TEST_SUITE_P(Bundles, FullDisk, Values(1, 22, 1000, 10'000, 100'000));

} // namespace

} // namespace Fablekit
