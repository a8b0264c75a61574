#pragma once

#include "Platform/Base/JsonNode.h"
#include "server/Game.h"
#include "server/Listener.h"

#include <condition_variable>
#include <list>
#include <mutex>

namespace Fablekit {

/// The local server in this process, on a free port and on the app's clock. It logs the requests, and a test can
/// tamper with any reply. A `path` stands for every path that ends in it: "buy/option", "bundles_list.json".
class TestServer {
public:
    /// Whether a request takes effect on the server before its reply is held or lost.
    enum class When { BeforeActing, AfterActing };
    static constexpr int Always = -1;

    TestServer(const std::string& contentFolder, const std::string& dataFolder, std::string device);
    ~TestServer();

    const std::string& Url() const { return _listener.Url(); }
    std::string ContentUrl() const { return Url() + "/content"; }
    void UseContent(const std::string& folder) { _game.UseContent(folder); }

    /// Members of "settings.json": R"({"vip": true, "start": {"crystals": 0}})".
    void ChangeSettings(const std::string& json) { _game.ChangeSettings(json); }
    /// The stored player, with the members of tools/server/Player.h; null while there is no account.
    JsonNode Player();
    /// Replaces those members: R"({"keys": 0, "met_girls": ["iris"]})". When there is no account yet, it is made
    /// and has consented, so the next launch is not a first one.
    void ChangePlayer(const std::string& json) { _game.ChangePlayer(_device, json); }

    /// The reply to a GET from this device, past the log and all tampering.
    Server::Reply Ask(const std::string& path);

    /// In order of arrival, held and tampered ones too.
    std::vector<Server::Request> Requests(const std::string& path = "") const;
    int Count(const std::string& path) const { return static_cast<int>(Requests(path).size()); }
    /// Throws when there was none.
    Server::Request Last(const std::string& path) const;

    /// The next `times` requests are answered as usual; tampering that is asked for after this waits its turn.
    void Pass(const std::string& path, int times);
    /// The next `times` requests get this reply, and the server does not act on them.
    void Replace(const std::string& path, int httpCode, const std::string& body, int times = 1);
    void ReplaceStatus(const std::string& path, int status, int times = 1);
    void ReplaceResult(const std::string& path, int result, int times = 1);
    /// The server acts, and `edit` changes the reply's "result_entity". It runs on a thread of the server.
    void Edit(const std::string& path, std::function<void(JsonNode)> edit, int times = 1);
    /// The server acts, and the app gets this body with HTTP 200 in place of its reply: one cut short, an empty one, or
    /// one of a status that the app does not know.
    void Spoil(const std::string& path, const std::string& body, int times = 1);
    /// The connection breaks in mid-reply, which the HTTP client does not retry.
    void Drop(const std::string& path, When when = When::BeforeActing, int times = 1);
    /// Keeps every such reply back until `Release`. Game time runs on meanwhile.
    void Hold(const std::string& path, When when = When::BeforeActing);
    /// Ends all tampering that was asked for with this path, and lets its held replies go.
    void Release(const std::string& path);
    /// Likewise, but the held replies carry this status instead, as from `ReplaceStatus`.
    void ReleaseWithStatus(const std::string& path, int status);
    int HeldCount() const;

private:
    using Tampering = std::function<Server::Reply(const Server::Request&)>;

    struct Rule {
        std::string Path;
        int Times;
        Tampering Answer;
    };

    struct Gate {
        std::string Path;
        bool IsOpen = false;
        int Waiting = 0;
        std::optional<Server::Reply> Instead;
    };

    void AddRule(const std::string& path, int times, Tampering answer);
    void Open(const std::string& path, const std::optional<Server::Reply>& instead);
    Server::Reply Answer(const Server::Request& request);
    void WaitAt(Gate& gate);

    std::string _device;
    Server::Game _game;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<Server::Request> _requests;
    std::vector<Rule> _rules;
    std::list<Gate> _gates;
    /// Last, so that its threads end first.
    Server::Listener _listener;
};

} // namespace Fablekit
