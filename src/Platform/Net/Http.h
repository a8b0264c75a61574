#pragma once

#include "Platform/Base/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Fablekit {

/// What one request may cost, where it may be led and whether it may go twice. Servers are outside parties: each caller
/// bounds its replies as befits their kind. Times are game time.
struct HttpLimits {
    /// A reply that grows past this many bytes ends the request with an error as soon as it does.
    int64_t LargestReply = 16 << 20;
    /// Seconds from the start to the whole reply; 0 for no deadline.
    double Deadline = 0;
    /// A reply that brings fewer bytes than this in any window of `RateWindow` seconds ends with an error; 0 for
    /// none. Unlike a deadline, it lets a large download take as long as it keeps coming.
    int64_t LeastBytesPerWindow = 0;
    double RateWindow = 20;
    /// Whether a redirect may lead to another host or port. A redirect never changes the scheme, and a request that
    /// carries headers of its own never follows one off its server, so that they go nowhere else.
    bool MayLeaveServer = false;
    /// Whether a GET may be sent again, unseen, when its connection drops before the reply, as a request that acts on
    /// the server may not. A POST never is.
    bool MayRepeat = true;
};

/// One HTTP request, sent when it is made, on a connection of its own. A routine waits for it with `co_await
/// request`. It ends only at the start of a frame, and goes on even when every handle on it is dropped. Certificates
/// are verified; a connection that stays silent for 30 s ends with an error, and so does a request past its limits.
class HttpRequest {
public:
    using Fields = OrderedMap<std::string>;
    /// Takes the reply's bytes as they arrive, so that they are not held. What it throws ends the request with its
    /// message as the error.
    using Sink = std::function<void(std::string_view bytes)>;

    static HttpRequest Get(const std::string& url, const Fields& headers = {}, const HttpLimits& limits = {});
    /// A GET whose body goes to `sink` and not to `Body()`.
    static HttpRequest Download(const std::string& url, const HttpLimits& limits, Sink sink);
    static HttpRequest PostForm(const std::string& url, const Fields& form, const Fields& headers = {},
                                const HttpLimits& limits = {});
    /// The content type is "application/json" unless a header gives another.
    static HttpRequest PostJson(const std::string& url, const std::string& body, const Fields& headers = {},
                                const HttpLimits& limits = {});

    bool IsDone() const;
    /// How much of the reply has arrived, from 0 to 1.
    float Progress() const;
    /// 0 when no whole reply arrived.
    int64_t ResponseCode() const;
    /// Empty unless the connection failed, a limit was passed or the server answered with an HTTP error.
    const std::string& Error() const;
    bool Succeeded() const { return IsDone() && Error().empty(); }
    const std::string& Body() const;

    struct Transfer;

private:
    explicit HttpRequest(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}

    std::shared_ptr<Transfer> _transfer;
};

} // namespace Fablekit
