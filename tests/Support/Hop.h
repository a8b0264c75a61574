#pragma once

#include "Platform/Base/DateTime.h"
#include "server/Messages.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Fablekit {

/// A hop on loopback between the app and a server, which behaves as some servers and proxies do. It speaks HTTP/1.1
/// on plain sockets, passes each request on to the server behind it, and can close a connection without saying so,
/// redirect, pad or trickle a reply. A `path` stands for every path that ends in it, as for `TestServer`.
class Hop {
public:
    using Request = Server::Request;

    explicit Hop(const std::string& serverUrl);
    ~Hop();

    /// As in "http://127.0.0.1:8080".
    const std::string& Url() const { return _url; }

    /// From now on replies carry no "Connection" header, and each connection closes after its reply, just as the
    /// client writes its next request on it: that request is lost in the crossing.
    void CloseQuietly() { _closesQuietly = true; }
    static constexpr int Always = -1;

    /// The next `times` such requests are answered "302 Found" to this address instead.
    void Redirect(const std::string& path, const std::string& location, int times = Always);
    /// The next `times` such requests reach the server, and their connection then closes with no reply, as when a
    /// server fails after acting.
    void Cut(const std::string& path, int times = 1);
    /// The next `times` such replies end in this many spaces, made as they are sent.
    void Pad(const std::string& path, int64_t bytes, int times = 1);
    /// The next `times` such replies send their head at once and their body a byte every so many seconds of the app's
    /// calendar.
    void Trickle(const std::string& path, double seconds, int times = 1);
    /// The next `times` such replies send their head at once, then their body and this many spaces at so many bytes
    /// a second of the app's calendar.
    void Stream(const std::string& path, int64_t bytesPerSecond, int64_t padding, int times = 1);
    /// The next `times` such replies wait this many seconds of real time before they begin, as a far or busy server
    /// does. The driver is not told of them.
    void Delay(const std::string& path, double realSeconds, int times = 1);
    /// Replies being trickled, which the driver should not wait for.
    int TrickledCount() const { return _trickling; }
    /// Returns once every trickle has sent what is due by the app's calendar. Run after each frame, it keeps a busy
    /// machine from leaving the hop behind game time, which would make a trickle look slower than it is.
    void CatchUp();

    /// Those that reached the hop, in order of arrival; `Headers` by lower-case name.
    std::vector<Request> Requests(const std::string& path = "") const;

private:
    struct Rule {
        std::string Path;
        int Times = Always;
        std::string Location;
        int64_t Padding = 0;
        double Interval = 0;
        /// Sent every `Interval`.
        int64_t Piece = 1;
        double RealDelay = 0;
        bool Cuts = false;
    };

    void Accept();
    void Serve(int connection);
    /// The server's reply, whole, or what arrived before it broke off.
    std::string Forward(const std::string& raw);
    /// Closes a socket that the hop no longer watches.
    void Forget(int socket);
    void Send(int connection, const std::string& bytes, const Rule& rule);
    /// Counts the use.
    Rule RuleFor(const std::string& path);
    void AddRule(Rule rule);

    std::string _serverHost;
    int _serverPort = 0;
    int _listener = -1;
    std::string _url;
    std::atomic<bool> _closesQuietly = false;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _trickling = 0;
    struct NextPiece {
        DateTime Due;
        /// The app's end of the connection.
        int Peer = -1;
    };
    /// When each trickle, by its connection, sends its next piece.
    std::map<int, NextPiece> _nextPieces;
    std::condition_variable _piecesSent;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::vector<Rule> _rules;
    std::vector<int> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};

} // namespace Fablekit
