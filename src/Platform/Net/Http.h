#pragma once

#include "Platform/Base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Fablekit {

/// One HTTP request, sent when it is made, on a connection of its own. A routine waits for it with `co_await
/// request`. It ends only at the start of a frame, and goes on even when every handle on it is dropped.
/// Certificates are verified; a connection that stays silent for 30 s ends with an error.
class HttpRequest {
public:
    using Fields = OrderedMap<std::string>;

    static HttpRequest Get(const std::string& url, const Fields& headers = {});
    static HttpRequest PostForm(const std::string& url, const Fields& form, const Fields& headers = {});
    /// The content type is "application/json" unless a header gives another.
    static HttpRequest PostJson(const std::string& url, const std::string& body, const Fields& headers = {});

    bool IsDone() const;
    /// How much of the reply has arrived, from 0 to 1.
    float Progress() const;
    /// 0 when no whole reply arrived.
    int64_t ResponseCode() const;
    /// Empty unless the connection failed or the server answered with an HTTP error.
    const std::string& Error() const;
    bool Succeeded() const { return IsDone() && Error().empty(); }
    const std::string& Body() const;

    struct Transfer;

private:
    explicit HttpRequest(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}

    std::shared_ptr<Transfer> _transfer;
};

} // namespace Fablekit
