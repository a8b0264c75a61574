/*
 * Runs an HTTP server on the loopback interface, turns each GET or POST into a Request, passes it
 * to the handler and writes the Reply back. Routes and options are set before the port is bound,
 * and the accepting thread starts after that. The constructor returns once the server runs; the
 * destructor stops it and waits for the thread.
 */
#include "server/Listener.h"

#include <httplib.h>

namespace Fablekit::Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t LargestBody = 1 << 20;

Request Translate(const httplib::Request& http) {
    Request request{
        .Method = http.method, .Path = http.path, .Form = {http.params.begin(), http.params.end()}, .Body = http.body};
    // Copied into pairs whose names can be changed, as a map's keys are const. Of names that are
    // equal in lower case, emplace keeps the first.
    for (auto [name, value] :
         std::vector<std::pair<std::string, std::string>>(http.headers.begin(), http.headers.end())) {
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.Headers.emplace(name, value);
    }
    return request;
}

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.Code;
    if (!reply.IsCutShort) {
        response.set_content(reply.Body, reply.ContentType);
        return;
    }
    // A body of 100 bytes is announced as 101, and 50 are sent before false ends the transfer. The
    // extra byte leaves even an empty body incomplete. The body is copied because the provider
    // runs after the handler has returned.
    response.set_content_provider(reply.Body.size() + 1, reply.ContentType,
                                  [body = reply.Body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

Listener::Listener(int port, Handler handler) : _http(std::make_unique<httplib::Server>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Send(handler(Translate(request)), response);
    };
    _http->Get(".*", serve).Post(".*", serve);
    // An idle connection that is kept alive would hold up the shutdown.
    _http->set_keep_alive_max_count(1).set_payload_max_length(LargestBody).set_tcp_nodelay(true);

    // The library's own options let two servers share a port, and its queue is shorter than the app's bursts.
    const auto listening = std::make_shared<socket_t>();
    // The callback is where the socket can be had. The server keeps the callback, so the slot is
    // shared rather than local.
    _http->set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(*listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? _http->bind_to_any_port(Loopback) : (_http->bind_to_port(Loopback, port) ? port : -1);
    if (bound < 0 || listen(*listening, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));

    // Uses the port that was bound, since the argument may be 0.
    _url = std::string("http://") + Loopback + ":" + std::to_string(bound);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // Until it runs, it would not hear a request to stop.
    while (!_http->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    // Must precede the join, because listen_after_bind returns only once the server is stopped.
    _http->stop();
    _thread.join();
}

} // namespace Fablekit::Server
