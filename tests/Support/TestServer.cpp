/*
 * Runs the game server inside the test process and lets a test change what the app gets back.
 * Requests arrive on the listener's threads in `Answer`, which logs them, takes the first rule
 * that fits the path and has uses left, and otherwise passes them to `_game`. The tampering
 * methods differ in the function that they put into a rule. A held request sleeps in `WaitAt`
 * until `Open` or the destructor opens its gate. The log, the rules and the gates are shared
 * between threads under `_mutex`.
 */
#include "Support/TestServer.h"

#include "Platform/Runtime/Clock.h"

#include <algorithm>

namespace Fablekit {
namespace {

using Server::Reply;
using Server::Request;

// Whole seconds, as the division of ticks drops the rest. The function itself goes to `_game`, so
// the time is read afresh at each call.
int64_t AppTime() { return (Clock::UtcNow() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond; }

Reply WithStatus(int status) { return {200, JsonObject({{"status", status}}).ToString(), "application/octet-stream"}; }

} // namespace

TestServer::TestServer(const std::string& contentFolder, const std::string& dataFolder, std::string device)
    : _device(std::move(device)), _game(contentFolder, dataFolder, AppTime),
      _listener(0, [this](const Request& request) { return Answer(request); }) {
    ChangeSettings(R"({"slot_seed": 1})");
}

TestServer::~TestServer() {
    const std::scoped_lock lock(_mutex);
    // Threads that still sleep at a gate must wake here: `_listener` is destroyed after this body,
    // and its threads could not end while they wait.
    for (Gate& gate : _gates)
        gate.IsOpen = true;
    _released.notify_all();
}

JsonNode TestServer::Player() { return JsonNode::Parse(_game.ReadPlayer(_device)); }

Reply TestServer::Ask(const std::string& path) {
    return _game.Answer({"GET", path, {{"device-id", _device}, {"user-id", Player()["user_id"].Value()}}});
}

std::vector<Request> TestServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Request> requests = _requests;
    // An empty `path` fits every request, so it keeps the whole log.
    std::erase_if(requests, [&](const Request& request) { return !request.Path.ends_with(path); });
    return requests;
}

Request TestServer::Last(const std::string& path) const {
    const std::vector<Request> requests = Requests(path);
    if (requests.empty())
        throw std::runtime_error("There was no request to " + path);
    return requests.back();
}

// Uses up its turns on the plain reply. After `Pass("buy", 2)` and `Replace("buy", ...)`, the game
// answers requests 1 and 2, and the third gets the replacement.
void TestServer::Pass(const std::string& path, int times) {
    AddRule(path, times, [this](const Request& request) { return _game.Answer(request); });
}

void TestServer::Replace(const std::string& path, int httpCode, const std::string& body, int times) {
    // The HTTP library would spend seconds on compressing a bundle that passed for JSON.
    AddRule(path, times, [=](const Request&) { return Reply{httpCode, body, "application/octet-stream"}; });
}

void TestServer::ReplaceStatus(const std::string& path, int status, int times) {
    AddRule(path, times, [reply = WithStatus(status)](const Request&) { return reply; });
}

void TestServer::ReplaceResult(const std::string& path, int result, int times) {
    const JsonObject body({{"status", 1}, {"result_entity", JsonObject({{"result", result}})}});
    Replace(path, 200, body.ToString(), times);
}

void TestServer::Edit(const std::string& path, std::function<void(JsonNode)> edit, int times) {
    AddRule(path, times, [this, edit = std::move(edit)](const Request& request) {
        const Reply reply = _game.Answer(request);
        const JsonNode body = JsonNode::Parse(reply.Body);
        edit(body["result_entity"]);
        return Reply{reply.Code, body.ToString()};
    });
}

void TestServer::Spoil(const std::string& path, const std::string& body, int times) {
    AddRule(path, times, [this, body](const Request& request) {
        _game.Answer(request);
        return Reply{200, body, "application/octet-stream"};
    });
}

void TestServer::Drop(const std::string& path, When when, int times) {
    AddRule(path, times, [this, when](const Request& request) {
        Reply reply = when == When::AfterActing ? _game.Answer(request) : Reply{.Body = "lost"};
        reply.IsCutShort = true;
        return reply;
    });
}

void TestServer::Hold(const std::string& path, When when) {
    const std::scoped_lock lock(_mutex);
    // The rule keeps a reference to its gate, which stays valid because a list does not move its
    // elements when it grows.
    _rules.push_back({path, Always, [this, when, &gate = _gates.emplace_back(Gate{path})](const Request& request) {
                          // Under `BeforeActing`, a status given at the release is there after
                          // this wait, and the game does not act. Under `AfterActing` the game has
                          // acted, and the status takes the place of its reply after the second
                          // wait.
                          if (when == When::BeforeActing)
                              WaitAt(gate);
                          const Reply reply = gate.Instead ? *gate.Instead : _game.Answer(request);
                          WaitAt(gate);
                          return gate.Instead ? *gate.Instead : reply;
                      }});
}

void TestServer::Release(const std::string& path) { Open(path, std::nullopt); }

void TestServer::ReleaseWithStatus(const std::string& path, int status) { Open(path, WithStatus(status)); }

void TestServer::Open(const std::string& path, const std::optional<Reply>& instead) {
    const std::scoped_lock lock(_mutex);
    // Compares whole paths, not endings: a hold on "buy/option" is not ended by "option".
    std::erase_if(_rules, [&](const Rule& rule) { return rule.Path == path; });
    for (Gate& gate : _gates)
        if (gate.Path == path && !gate.IsOpen) {
            gate.IsOpen = true;
            gate.Instead = instead;
        }
    _released.notify_all();
}

int TestServer::HeldCount() const {
    const std::scoped_lock lock(_mutex);
    int count = 0;
    for (const Gate& gate : _gates)
        count += gate.IsOpen ? 0 : gate.Waiting;
    return count;
}

void TestServer::AddRule(const std::string& path, int times, Tampering answer) {
    const std::scoped_lock lock(_mutex);
    _rules.push_back({path, times, std::move(answer)});
}

Reply TestServer::Answer(const Request& request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    const auto rule = std::ranges::find_if(
        _rules, [&](const Rule& candidate) { return candidate.Times != 0 && request.Path.ends_with(candidate.Path); });
    // A copy, as `Open` may erase the rule while its function still runs.
    const Tampering tampering = rule == _rules.end() ? nullptr : rule->Answer;
    if (tampering && rule->Times != Always)
        --rule->Times;
    // `WaitAt` takes the same mutex, so a tampering that ran under this lock would block itself
    // and the other requests.
    lock.unlock();
    return tampering ? tampering(request) : _game.Answer(request);
}

void TestServer::WaitAt(Gate& gate) {
    std::unique_lock lock(_mutex);
    // Not counted down after the wait: `HeldCount` leaves out open gates, and a gate does not
    // close again.
    ++gate.Waiting;
    _released.wait(lock, [&] { return gate.IsOpen; });
}

} // namespace Fablekit
