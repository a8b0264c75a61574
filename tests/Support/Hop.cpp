/*
 * Accepts the app's connections on loopback and gives each a thread, which reads one request,
 * records it, picks a rule by path, normally fetches the server's reply over a fresh connection,
 * and sends it back as the rule demands. `_mutex` guards the records, rules, open sockets and due
 * times of trickled pieces, which these threads share with the test's. Trickled replies are timed
 * by the app's `Clock`, and `CatchUp` holds its caller until they have kept pace.
 */
#include "Support/Hop.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Clock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

namespace Fablekit {
namespace {

constexpr int PollMilliseconds = 20;
constexpr size_t Chunk = 64 * 1024;
constexpr const char* HeadEnd = "\r\n\r\n";

/// Waits until the socket can be read, or the hop stops.
bool AwaitInput(int socket, const std::atomic<bool>& stopping) {
    // `poll` also returns nonzero on a hang-up or an error, and the `recv` that follows then tells
    // the caller that the connection is over.
    pollfd watched{.fd = socket, .events = POLLIN};
    while (!stopping)
        if (poll(&watched, 1, PollMilliseconds) != 0)
            return true;
    return false;
}

/// Whether the app has given up on the connection, so that a trickle stops holding the clock at once.
bool PeerClosed(int socket) {
    // `POLLRDHUP` shows that the other end has shut its sending side, even while unread bytes
    // remain.
    pollfd watched{.fd = socket, .events = POLLRDHUP};
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without `MSG_NOSIGNAL`, writing to a connection that the app has closed would raise
        // SIGPIPE and by default end the whole test process. `send` may also take only part of the
        // bytes, hence the loop.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

/// The app's end of a connection to the hop, since both live in this process; -1 when it cannot be found.
int PeerOf(int socket) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return -1;
    std::error_code error;
    // Looks for the open descriptor whose own address is this socket's remote address. Descriptors
    // that are not sockets fail in `getsockname` and are passed over.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int candidate = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{};
        socklen_t localSize = sizeof local;
        if (candidate != socket && getsockname(candidate, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
            local.sin_family == AF_INET && local.sin_port == peer.sin_port &&
            local.sin_addr.s_addr == peer.sin_addr.s_addr)
            return candidate;
    }
    return -1;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// Name and value of each line after the first, by lower-case name.
std::vector<std::pair<std::string, std::string>> HeaderLines(const std::string& head) {
    std::vector<std::pair<std::string, std::string>> headers;
    const std::vector<std::string> lines = Strings::Split(head, '\n');
    for (size_t line = 1; line < lines.size(); ++line)
        if (const size_t colon = lines[line].find(':'); colon != std::string::npos)
            headers.emplace_back(Lower(lines[line].substr(0, colon)), Strings::Trim(lines[line].substr(colon + 1)));
    return headers;
}

int64_t ContentLength(const std::string& head) {
    for (const auto& [name, value] : HeaderLines(head))
        if (name == "content-length")
            return std::stoll(value);
    return -1;
}

/// Reads one request, or nothing when the connection ends first.
std::optional<std::pair<Server::Request, std::string>> ReadRequest(int socket, const std::atomic<bool>& stopping) {
    std::string raw;
    char buffer[Chunk];
    const auto readMore = [&] {
        const ssize_t count = AwaitInput(socket, stopping) ? recv(socket, buffer, sizeof buffer, 0) : 0;
        raw.append(buffer, static_cast<size_t>(std::max<ssize_t>(count, 0)));
        return count > 0;
    };
    while (raw.find(HeadEnd) == std::string::npos)
        if (!readMore())
            return std::nullopt;
    const size_t bodyStart = raw.find(HeadEnd) + 4;
    const std::string head = raw.substr(0, bodyStart);
    const int64_t length = std::max<int64_t>(ContentLength(head), 0);
    // Body bytes that came along with the head count already: with a head of 180 bytes, a length
    // of 200 and 300 bytes read, 80 are still to come.
    while (static_cast<int64_t>(raw.size() - bodyStart) < length)
        if (!readMore())
            return std::nullopt;

    Server::Request request;
    const std::vector<std::string> words = Strings::Split(head.substr(0, head.find("\r\n")), ' ');
    request.Method = words.at(0);
    request.Path = words.at(1).substr(0, words.at(1).find('?'));
    for (const auto& [name, value] : HeaderLines(head))
        request.Headers.emplace(name, value);
    request.Body = raw.substr(bodyStart);
    return std::pair{request, raw};
}

} // namespace

Hop::Hop(const std::string& serverUrl) {
    const std::string address = serverUrl.substr(serverUrl.find("//") + 2);
    _serverHost = address.substr(0, address.find(':'));
    _serverPort = std::stoi(address.substr(address.find(':') + 1));

    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in bound{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof bound;
    auto* const generic = reinterpret_cast<sockaddr*>(&bound);
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("The hop cannot listen");
    _url = "http://127.0.0.1:" + std::to_string(ntohs(bound.sin_port));
    _acceptor = std::thread([this] { Accept(); });
}

Hop::~Hop() {
    // The acceptor is joined first, after which `_threads` can no longer grow and is walked
    // without the lock. Shutting the sockets wakes threads blocked in them, and the lock is let go
    // before the joins because each of those threads takes it in `Forget`.
    _stopping = true;
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    {
        const std::scoped_lock lock(_mutex);
        for (const int socket : _sockets)
            shutdown(socket, SHUT_RDWR);
    }
    for (std::thread& thread : _threads)
        thread.join();
    close(_listener);
}

void Hop::Redirect(const std::string& path, const std::string& location, int times) {
    AddRule({.Path = path, .Times = times, .Location = location});
}

void Hop::Cut(const std::string& path, int times) { AddRule({.Path = path, .Times = times, .Cuts = true}); }

void Hop::Pad(const std::string& path, int64_t bytes, int times) {
    AddRule({.Path = path, .Times = times, .Padding = bytes});
}

void Hop::Trickle(const std::string& path, double seconds, int times) {
    AddRule({.Path = path, .Times = times, .Interval = seconds});
}

void Hop::Delay(const std::string& path, double realSeconds, int times) {
    AddRule({.Path = path, .Times = times, .RealDelay = realSeconds});
}

// The app's own network thread may lag as the hop's does, so a piece counts as sent once the app has read it.
void Hop::CatchUp() {
    // Needs `_mutex` held. An empty map counts as caught up. A peer that is unknown, or whose
    // `ioctl` fails, is judged by the due time alone.
    const auto isCaughtUp = [this] {
        const DateTime now = Clock::UtcNow();
        return std::ranges::all_of(_nextPieces, [&](const auto& next) {
            int unread = 0;
            return now < next.second.Due &&
                   (next.second.Peer < 0 || ioctl(next.second.Peer, FIONREAD, &unread) != 0 || unread == 0);
        });
    };
    // `wait_for` lets go of the lock while it waits, so that `Send` can record its next piece.
    // Each wait is short because nothing signals that the app has read.
    std::unique_lock lock(_mutex);
    // Bounded only so that a hop that cannot send, which the test then shows, does not hang the test.
    for (int tries = 0; tries < 10'000 && !isCaughtUp(); ++tries)
        _piecesSent.wait_for(lock, std::chrono::milliseconds(1));
}

void Hop::Stream(const std::string& path, int64_t bytesPerSecond, int64_t padding, int times) {
    // With a body of 1,000 bytes, 5,000 spaces and 2,000 bytes a second, three pieces go out, due
    // one, two and three seconds after the head.
    AddRule({.Path = path, .Times = times, .Padding = padding, .Interval = 1, .Piece = bytesPerSecond});
}

std::vector<Hop::Request> Hop::Requests(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Request> requests = _requests;
    std::erase_if(requests, [&](const Request& request) { return !request.Path.ends_with(path); });
    return requests;
}

void Hop::Accept() {
    for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        const std::scoped_lock lock(_mutex);
        _sockets.push_back(connection);
        _threads.emplace_back([this, connection] { Serve(connection); });
    }
}

void Hop::Serve(int connection) {
    if (const auto received = ReadRequest(connection, _stopping)) {
        const auto& [request, raw] = *received;
        {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
        }
        const Rule rule = RuleFor(request.Path);
        if (rule.Cuts) {
            Forward(raw);
            return Forget(connection);
        }
        const std::string reply =
            rule.Location.empty() ? Forward(raw) : "HTTP/1.1 302 Found\r\nLocation: " + rule.Location + "\r\n\r\n";
        const size_t headEnd = reply.find(HeadEnd);
        if (headEnd == std::string::npos)
            return Forget(connection);
        const std::string head = reply.substr(0, headEnd);
        const std::string body = reply.substr(headEnd + 4);
        const int64_t length = std::max<int64_t>(ContentLength(head), 0);
        // A reply that broke off ends its connection at once.
        const bool whole = static_cast<int64_t>(body.size()) >= length;
        std::string rewritten = head.substr(0, head.find("\r\n") + 2);
        for (const auto& [name, value] : HeaderLines(head))
            if (name != "connection" && name != "content-length")
                rewritten += name + ": " + value + "\r\n";
        // Promises what the server promised plus the padding, 100 and 50 giving 150. If only 60 of
        // the 100 arrived, the promise stands, and the app sees the reply break off.
        rewritten += "Content-Length: " + std::to_string(length + rule.Padding) + "\r\n";
        if (!_closesQuietly)
            rewritten += "Connection: close\r\n";
        Send(connection, rewritten + "\r\n" + body, rule);
        // Waits for the app to write again or to close, and then closes without an answer.
        if (whole && _closesQuietly)
            AwaitInput(connection, _stopping);
    }
    Forget(connection);
}

void Hop::Send(int connection, const std::string& bytes, const Rule& rule) {
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(rule.RealDelay);
         std::chrono::steady_clock::now() < until;) {
        if (_stopping || PeerClosed(connection))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (rule.Interval == 0) {
        // Made once and sent over and over, so that a huge padding need not be held in memory:
        // 100,000 spaces go as 65,536 and 34,464.
        const std::string spaces(Chunk, ' ');
        bool going = SendAll(connection, bytes);
        for (int64_t left = rule.Padding; going && left > 0 && !_stopping; left -= static_cast<int64_t>(Chunk))
            going = SendAll(connection, std::string_view(spaces).substr(0, std::min<int64_t>(left, Chunk)));
        return;
    }
    const size_t bodyStart = bytes.find(HeadEnd) + 4;
    const std::string body = bytes.substr(bodyStart) + std::string(rule.Padding, ' ');
    const auto interval = TimeSpan::FromSeconds(rule.Interval);
    const int peer = PeerOf(connection);
    const auto schedule = [&](std::optional<DateTime> next) {
        {
            const std::scoped_lock lock(_mutex);
            next ? void(_nextPieces[connection] = {*next, peer}) : void(_nextPieces.erase(connection));
        }
        _piecesSent.notify_all();
    };
    // The head is due at once, so that game time waits for it from the moment the driver stops waiting for the reply.
    DateTime due = Clock::UtcNow();
    schedule(due);
    ++_trickling;
    const auto awaitNextPiece = [&] {
        // Counts from the last due time, not from now, so that lateness does not add up: at an
        // interval of 0.5 the pieces fall due 0.5, 1 and 1.5 seconds after the head.
        due = due + interval;
        schedule(due);
        while (Clock::UtcNow() < due) {
            if (_stopping || PeerClosed(connection))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !_stopping;
    };
    const auto piece = static_cast<size_t>(rule.Piece);
    // If the head cannot be sent, `sent` starts at the end and the loop is skipped, yet the
    // cleanup below still runs. `Piece` must be above zero, or the loop would not advance.
    for (size_t sent = SendAll(connection, bytes.substr(0, bodyStart)) ? 0 : body.size(); sent < body.size();
         sent += piece) {
        if (!awaitNextPiece() || !SendAll(connection, std::string_view(body).substr(sent, piece)))
            break;
    }
    // Leaving the entry would make `CatchUp` wait for a piece that never comes, until its tries
    // run out.
    schedule(std::nullopt);
    --_trickling;
}

std::string Hop::Forward(const std::string& raw) {
    const int upstream = socket(AF_INET, SOCK_STREAM, 0);
    {
        const std::scoped_lock lock(_mutex);
        _sockets.push_back(upstream);
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(_serverPort))};
    inet_pton(AF_INET, _serverHost.c_str(), &address.sin_addr);
    std::string reply;
    if (connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const size_t headEnd = raw.find(HeadEnd);
        std::string head;
        for (const std::string& line : Strings::Split(raw.substr(0, headEnd), '\n'))
            // A plain reply can be padded and trickled.
            if (!Lower(line).starts_with("connection:") && !Lower(line).starts_with("accept-encoding:"))
                head += Strings::Trim(line) + "\r\n";
        // `headEnd + 2` steps over the end of the last header line and keeps the empty line and
        // the body. With "Connection: close" the server ends its reply by closing, so the loop can
        // read to the end without working out a length.
        SendAll(upstream, head + "Connection: close\r\n" + raw.substr(headEnd + 2));
        char buffer[Chunk];
        for (ssize_t count; AwaitInput(upstream, _stopping) && (count = recv(upstream, buffer, sizeof buffer, 0)) > 0;)
            reply.append(buffer, static_cast<size_t>(count));
    }
    Forget(upstream);
    return reply;
}

void Hop::Forget(int socket) {
    // Erasing and closing under one lock keeps the destructor from shutting down a descriptor
    // number that the system has already given to something else.
    const std::scoped_lock lock(_mutex);
    std::erase(_sockets, socket);
    close(socket);
}

Hop::Rule Hop::RuleFor(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    // The earliest rule with uses left wins, and spent ones stay in the list at 0. `Always` is -1,
    // so it passes the test and is never counted down.
    const auto rule =
        std::ranges::find_if(_rules, [&](const Rule& rule) { return rule.Times != 0 && path.ends_with(rule.Path); });
    if (rule == _rules.end())
        return {};
    if (rule->Times != Always)
        --rule->Times;
    return *rule;
}

void Hop::AddRule(Rule rule) {
    const std::scoped_lock lock(_mutex);
    _rules.push_back(std::move(rule));
}

} // namespace Fablekit
