#pragma once

#include "server/Messages.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace Fablekit::Server {

/// Speaks HTTP on the loopback interface for as long as it lives. The handler runs on threads of its own.
class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 picks a free one. Throws when the port cannot be had.
    Listener(int port, Handler handler);
    ~Listener();

    /// As in "http://127.0.0.1:8080".
    const std::string& Url() const { return _url; }

private:
    std::unique_ptr<httplib::Server> _http;
    std::string _url;
    std::thread _thread;
};

} // namespace Fablekit::Server
