#pragma once

#include "Platform/Base/JsonNode.h"
#include "Support/RuntimeTest.h"
#include "server/Game.h"

namespace Fablekit {

/// Packs one small book with a girl and her mini-story into a folder, and answers the folder.
std::string PackSmallLibrary(const std::string& folder);

/// The server's rules on that library, without HTTP, with a player who has just signed in.
class ServerTest : public testing::Test {
protected:
    using Form = std::map<std::string, std::string>;

    ServerTest();

    void Restart();
    /// Answers the "result_entity", and keeps the user id for later requests.
    JsonNode SignIn();

    /// Paths are given without "/api/".
    Server::Request Make(const std::string& method, const std::string& path) const;
    Server::Request MakePost(const std::string& path, const Form& form) const;
    Server::Request MakeJson(const std::string& path, const std::string& body) const;
    /// The reply's "result_entity"; the test fails unless the status is 1.
    JsonNode Ask(const Server::Request& request);

    JsonNode Get(const std::string& path) { return Ask(Make("GET", path)); }
    JsonNode Profile() { return Get("user/get-user")["player"]; }
    /// Both answer the result code.
    int Post(const std::string& path, const Form& form = {}) { return Ask(MakePost(path, form))["result"].AsInt(); }
    int Send(const std::string& path, const std::string& body) { return Ask(MakeJson(path, body))["result"].AsInt(); }

    int Balance(const std::string& currency) { return Profile()[currency].AsInt(); }
    void Change(const std::string& json) { game->ChangePlayer(device, json); }

    TempFolder temp;
    std::string content = PackSmallLibrary(temp / "content");
    /// 2024-05-01 10:00 UTC.
    int64_t now = 1714557600;
    std::string device = "qv_reader";
    std::string userId;
    std::optional<Server::Game> game;
};

} // namespace Fablekit
