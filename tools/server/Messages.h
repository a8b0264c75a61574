#pragma once

#include <map>
#include <string>

namespace Fablekit::Server {

struct Request {
    std::string Method;
    /// Decoded, with its leading slash and without the query.
    std::string Path;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    /// The decoded fields of a form or a query.
    std::map<std::string, std::string> Form;
    std::string Body;

    /// Both are empty when it was not sent.
    std::string Header(const std::string& name) const { return Headers.contains(name) ? Headers.at(name) : ""; }
    std::string Field(const std::string& name) const { return Form.contains(name) ? Form.at(name) : ""; }
};

struct Reply {
    int Code = 200;
    std::string Body;
    std::string ContentType = "application/json";
    /// The connection breaks halfway through the body.
    bool IsCutShort = false;
};

} // namespace Fablekit::Server
