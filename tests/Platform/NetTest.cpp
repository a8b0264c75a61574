/*
 * Runs HTTP requests and bundle downloads against real sockets on the loopback address. The Net
 * fixture keeps a server on a thread of its own, which records what arrives and answers with a
 * body that the test sets; the test starts an operation, drives the app until it is done, and then
 * compares the result with what the server recorded. The number of recorded requests is how a test
 * tells a reply from the cache, a refusal or a repeated send. The last two tests use a bare
 * listening socket instead, for connections that never get a reply.
 */
#include "Platform/Assets/BundleCache.h"
#include "Platform/Assets/BundleDownload.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Support/Hop.h"
#include "Support/Memory.h"
#include "Support/RuntimeTest.h"

#include <httplib.h>
#include <zip.h>

#include <fstream>

namespace Fablekit {
namespace {

using namespace testing;

// Wide enough that no bundle is removed for room in the tests that are not about the bounds.
constexpr BundleCache::Bounds Roomy{.MostBundles = 100, .MostBytes = 1 << 30};

/// A listening socket that answers nothing.
struct MuteServer {
    // The port is left at zero, so the system picks a free one and getsockname writes it back into
    // the address for the url. The system completes connections for a listening socket by itself,
    // so a client can connect and send although nobody accepts. Each of the three calls gives 0 or
    // -1, so their sum is 0 only if all succeed.
    MuteServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener, generic, size) + listen(listener, 8) + getsockname(listener, generic, &size), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~MuteServer() { close(listener); }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

class Net : public RuntimeTest {
protected:
    Net() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Guards the list of requests and the body while handlers run side by side. The tests
            // touch both without the lock, so they must do so only when their requests are done.
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
            response.status = request.path == "/missing" ? 404 : 200;
            response.set_content(body, "application/octet-stream");
        };
        server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider("application/json", [sent = int64_t(0)](size_t, auto& sink) mutable {
                static const std::string spaces(64 * 1024, ' ');
                // The count belongs to one response, since each request makes a new closure.
                // Returning false once it reaches the limit ends a reply that never announced a
                // length.
                sent += static_cast<int64_t>(spaces.size());
                return sent < EndlessBytes && sink.write(spaces.data(), spaces.size());
            });
        });
        server.Get("/big", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(Files::Size(big), "application/zip",
                                          [this](size_t offset, size_t, auto& sink) {
                                              // The server shares its process with the code whose
                                              // peak memory is measured, so the file is read in
                                              // pieces of 64 KiB and never held whole. Each call
                                              // opens it afresh at the offset asked for, and
                                              // gcount trims the last piece.
                                              std::ifstream file(big, std::ios::binary);
                                              std::string chunk(64 * 1024, '\0');
                                              file.seekg(static_cast<std::streamoff>(offset));
                                              file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                                              return sink.write(chunk.data(), static_cast<size_t>(file.gcount()));
                                          });
        });
        // Handlers are tried in the order they were added, so the pattern that matches any path
        // must come after the two special ones.
        server.Get(".*", answer).Post(".*", answer);
        // The socket is bound before the thread starts, so the port is known and an early request
        // waits in the queue.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    // Stopping makes the listening call return. Without it the join would wait for ever, and the
    // join must end before the members that the handlers use are destroyed.
    ~Net() override {
        server.stop();
        thread.join();
    }

    // Drives the app until the operation is done or the limit of 1 runs out. Running out marks the
    // test as failed but still returns the operation, so the checks that follow it run too.
    template <class Operation> Operation Finish(Operation operation) {
        EXPECT_TRUE(driver.WaitUntil([&] { return operation.IsDone(); }, 1));
        return operation;
    }

    std::string Zip(const std::string& entry, const std::string& content) {
        zip_t* archive = zip_open((temp / "made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The archive only points at the content, which is not read until zip_close, so the
        // content must live until then.
        const zip_int64_t added =
            zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        // Stored without compression, so that the archive is as large as its content. 64 MiB of
        // one repeated character would otherwise shrink to almost nothing and the memory test
        // would measure little.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(added), ZIP_CM_STORE, 0);
        // A fixed date, so that the same entry makes the same bytes however many seconds apart it is zipped.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(added), 0, 0);
        zip_close(archive);
        return Files::Read(temp / "made.zip");
    }

    static constexpr int64_t EndlessBytes = 300 << 20;
    const std::string big = temp / "big.zip";

    httplib::Server server;
    std::thread thread;
    std::string url;
    std::string body = "reply";
    /// The server answers on several threads at once.
    std::mutex mutex;
    std::vector<httplib::Request> requests;
};

TEST_F(Net, SendsFormsAndJsonAndReportsErrors) {
    EXPECT_EQ(Finish(HttpRequest::PostForm(url, {{"b", "x y&я"}, {"a", ""}}, {{"device-id", "d"}})).Body(), "reply");
    EXPECT_TRUE(Finish(HttpRequest::PostForm(url, {})).Succeeded());
    EXPECT_TRUE(Finish(HttpRequest::PostJson(url, std::string(100'000, '1'))).Succeeded());
    EXPECT_EQ(Finish(HttpRequest::Get(url + "/missing")).Error(), "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(Finish(HttpRequest::Get(url, {{"user-id", "a\r\nadmin: 1"}})).Succeeded());
    EXPECT_FALSE(Finish(HttpRequest::Get("file:///etc/passwd")).Succeeded());
    // Four requests of the six arrive: the two forms, the JSON and the missing page. The header
    // with a line break in its value and the file address must fail before anything is sent.
    ASSERT_EQ(requests.size(), 4u);
    // Fields keep the order they were given in, an empty one is sent too, and letters outside
    // ASCII are escaped byte by byte in UTF-8.
    EXPECT_EQ(requests[0].body, "b=x%20y%26%D1%8F&a=");
    EXPECT_EQ(requests[0].get_header_value("device-id"), "d");
    EXPECT_EQ(requests[2].body.size(), 100'000u);
}

TEST_F(Net, ServesABundleFromTheCacheOnlyWhileItsBytesMatchItsHash) {
    const std::string bundle = Zip("config.json", "{}");
    const std::string hash = Crypto::Md5Hex(bundle);
    const auto download = [&] { return Finish(BundleDownload(url, "../../escape", hash, {}, Roomy)); };
    // A reply cut short does not match its hash, so it must neither open nor stay in the cache.
    // That is the first request; the whole bundle takes the second, and the download after it
    // takes none.
    body = bundle.substr(0, 40);
    EXPECT_NE(download().Error(), "");
    body = bundle;
    EXPECT_EQ(download().Bundle().LoadAsset<TextAsset>("config").Text(), "{}");
    EXPECT_TRUE(download().Bundle());
    EXPECT_EQ(requests.size(), 2u);

    // The folder is named by the hash of the bundle's name, so a name with dots and slashes cannot
    // lead out of the cache.
    const std::string cached = temp / ("data/bundles/" + Crypto::Md5Hex("../../escape") + "/" + hash);
    // A sound archive with other content under the right file name. Only hashing the bytes again
    // reveals it, and the bundle is then fetched a third time.
    Files::Write(cached, Zip("config.json", "[]"));
    EXPECT_EQ(download().Bundle().LoadAsset<TextAsset>("config").Text(), "{}");
    // This hash would become part of a path, so it is refused before any request, and the count
    // stays at three.
    EXPECT_NE(Finish(BundleDownload(url, "name", "../../hash", {}, Roomy)).Error(), "");
    EXPECT_EQ(requests.size(), 3u);
    BundleCache::KeepOnlyVersion("../../escape", std::string(32, '0'));
    EXPECT_FALSE(Files::FileExists(cached));
}

TEST_F(Net, TheCacheKeepsToItsBoundsByRemovingWhatWasUsedLongestAgoAndIsNotOpen) {
    const auto fetch = [&](const std::string& name, int mostBundles, const std::string& content = "") {
        // The name doubles as the content unless another is given, so each name gets its own hash.
        body = Zip("config.json", content.empty() ? name : content);
        return Finish(BundleDownload(url, name, Crypto::Md5Hex(body), {.LargestReply = 4096},
                                     {.MostBundles = mostBundles, .MostBytes = 1 << 20}));
    };
    // Zips the content again to learn its hash, which works only because equal entries make equal
    // bytes.
    const auto isCached = [&](const std::string& name, const std::string& content = "") {
        return Files::FileExists(
            BundleCache::PathOf(name, Crypto::Md5Hex(Zip("config.json", content.empty() ? name : content))));
    };
    // The handle is kept to the end of the test, which is what protects this bundle from removal.
    const AssetBundle open = fetch("open", 3).Bundle();
    fetch("first", 3);
    fetch("second", 3);
    // Comes from the cache and counts as a use. When "third" needs room in a cache of three,
    // "open" is the oldest but is held, and "first" was just used, so "second" goes.
    fetch("first", 3);
    fetch("third", 3);
    EXPECT_TRUE(isCached("open") && isCached("first") && isCached("third"));
    EXPECT_FALSE(isCached("second"));
    EXPECT_EQ(requests.size(), 4u);

    EXPECT_EQ(fetch("twin", 10, "open").Bundle().LoadAsset<TextAsset>("config").Text(), "open");
    EXPECT_EQ(requests.size(), 4u) << "the same bytes under another name are not fetched again";
    // With room for one, all that is not open is removed, and the one that is open still fills the
    // cache. The download must then fail instead of removing it.
    EXPECT_THAT(fetch("fourth", 1).Error(), HasSubstr("full"));
    EXPECT_TRUE(isCached("open"));
    EXPECT_FALSE(isCached("first") || isCached("third") || isCached("twin", "open"));
}

TEST_F(Net, AServerThatClosesQuietlyAfterItsReplyLosesNoRequest) {
    Hop hop(url);
    hop.CloseQuietly();
    for (int round = 0; round < 3; ++round) {
        // All three are under way at once. From the second round on, a connection kept from the
        // round before would already be closed at the other end. Nine arrivals for nine sends mean
        // that none was lost or sent twice.
        std::vector sent = {HttpRequest::PostForm(hop.Url(), {{"id", "1"}}), HttpRequest::PostJson(hop.Url(), "{}"),
                            HttpRequest::Get(hop.Url())};
        for (const HttpRequest& request : sent)
            EXPECT_TRUE(Finish(request).Succeeded()) << round << ": " << request.Error();
    }
    EXPECT_EQ(requests.size(), 9u);
}

TEST_F(Net, ARedirectKeepsItsSchemeAndTakesNoHeadersOffItsServer) {
    Hop hop(url);
    hop.Redirect("/away", url + "/elsewhere");
    // Swaps the "http" at the front for "https" and keeps the address.
    hop.Redirect("/upgrade", "https" + url.substr(4) + "/secure");
    hop.Redirect("/within", hop.Url() + "/home");
    const HttpRequest::Fields identity = {{"device-id", "d"}};
    // Permission to leave the server is not enough by itself: the redirect must also carry no
    // headers of the request and keep the scheme. Within the same server no permission is needed
    // and the headers go along.
    const HttpLimits mayLeave{.MayLeaveServer = true};
    const struct {
        const char* Path;
        HttpRequest::Fields Headers;
        HttpLimits Limits;
        bool Arrives;
    } cases[] = {{"/away", {}, {}, false},
                 {"/away", identity, mayLeave, false},
                 {"/away", {}, mayLeave, true},
                 {"/upgrade", {}, mayLeave, false},
                 {"/within", identity, {}, true}};
    for (const auto& [path, headers, limits, arrives] : cases) {
        requests.clear();
        const HttpRequest request = Finish(HttpRequest::Get(hop.Url() + path, headers, limits));
        EXPECT_EQ(request.Succeeded(), arrives) << path << ": " << request.Error();
        // Stops here on a wrong count, because the header check below reads the first request.
        ASSERT_EQ(requests.size(), arrives ? 1u : 0u) << path;
        if (arrives) {
            EXPECT_EQ(requests[0].get_header_value("device-id"), headers.empty() ? "" : "d");
        }
    }
}

TEST_F(Net, AReplyEndsAtItsCeilingAndABundleGoesToTheDiskAsItArrives) {
    const std::string zip = Zip("big.ogg", std::string(64 << 20, '7'));
    Files::Write(big, zip);
    const std::string hash = Crypto::Md5Hex(zip);
    const int64_t size = static_cast<int64_t>(zip.size());
    Finish(HttpRequest::Get(url)); // The first request loads some of the network's libraries.
    std::optional<HttpRequest> endless;
    const double endlessPeak = PeakGrowthInMegabytes(
        [&] { endless = Finish(HttpRequest::Get(url + "/endless", {}, {.LargestReply = 2 << 20})); });
    EXPECT_THAT(endless->Error(), HasSubstr("larger than"));

    // One byte below the size is refused and must leave no partial file in the bundle's folder.
    // The exact size passes further down, so the ceiling itself is allowed.
    EXPECT_THAT(Finish(BundleDownload(url + "/big", "big", hash, {.LargestReply = size - 1}, Roomy)).Error(),
                HasSubstr("larger than"));
    EXPECT_THAT(Files::List(temp / ("data/bundles/" + Crypto::Md5Hex("big"))), IsEmpty());
    std::optional<BundleDownload> download;
    const double bundlePeak = PeakGrowthInMegabytes(
        [&] { download = Finish(BundleDownload(url + "/big", "big", hash, {.LargestReply = size}, Roomy)); });
    EXPECT_TRUE(download->Bundle().Contains("big"));

    std::cout << "Peak memory above the start: " << endlessPeak << " MB for a 300 MB reply without a length, "
              << bundlePeak << " MB for a bundle of " << (size >> 20) << " MB" << std::endl;
    // Half of the 64 MB bundle, so holding it whole in memory at any moment would fail the test.
    if (PeaksAreMeaningful()) {
        EXPECT_LT(endlessPeak, 32);
        EXPECT_LT(bundlePeak, 32);
    }
}

using BrokenNet = RuntimeTest;

TEST_F(BrokenNet, ASilentConnectionEndsAfterThirtySeconds) {
    const MuteServer server;
    driver.HeldRequests = [] { return 1; };
    const auto request = HttpRequest::Get(server.url);
    // The two waits close in on the limit: still running at 29.9 seconds, ended by 30.1.
    driver.Wait(29.9);
    EXPECT_FALSE(request.IsDone());
    driver.Wait(0.2);
    EXPECT_EQ(request.Error(), "Request timeout");
}

TEST_F(BrokenNet, APostWhoseReplyIsLostIsNotSentAgain) {
    const MuteServer server;
    std::atomic<int> arrived = 0;
    std::thread dropper([&] {
        // Takes each connection, reads byte by byte until the form's body has come, and closes
        // without a reply. A second send would therefore be counted too.
        for (int connection; (connection = accept(server.listener, nullptr, nullptr)) >= 0; close(connection)) {
            std::string received;
            for (char byte; !received.ends_with("id=1") && read(connection, &byte, 1) == 1;)
                received += byte;
            arrived += received.ends_with("id=1");
        }
    });
    const auto request = HttpRequest::PostForm(server.url, {{"id", "1"}});
    driver.Wait(0.1);
    // Wakes the blocked accept with an error, which ends the thread's loop. It must come before
    // the join, which would otherwise never return.
    shutdown(server.listener, SHUT_RDWR);
    dropper.join();
    EXPECT_TRUE(request.IsDone());
    EXPECT_NE(request.Error(), "");
    EXPECT_EQ(arrived, 1);
}

} // namespace
} // namespace Fablekit
