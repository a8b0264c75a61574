#include "Server/ServerTest.h"

#include "Platform/Storage/Files.h"

#include <zip.h>

#include <filesystem>

namespace Fablekit {
namespace {

constexpr const char* Books = R"({
    "tale": {
        "is_finished": true,
        "chapters": {
            "tale_ch1": {"index": 1, "next_chapter": "tale_ch2", "book_config": "tale/Prices", "config": "tale/start"},
            "tale_ch2": {"index": 2, "next_chapter": "tale_ch2", "book_config": "tale/Prices", "need_buy": true}},
        "photos": {"portrait": {"price": 7}, "keepsake": {"price": 50}},
        "audio_messages": {"voice": {"price": 9}},
        "girls": {"ann": {"levels": [{"cost": 100, "reward_type": "photo", "reward_id": "keepsake"},
                                     {"cost": 250, "reward_type": "story", "reward_id": "date_ch1"}]}}},
    "date": {"is_mini_story": true, "chapters": {"date_ch1": {"index": 1, "need_buy": true}}}})";

constexpr const char* Prices =
    R"({"options": {"kiss": 12}, "clothes": {"gown": 15}, "heads": {"braid": 4}, "rewards": {"prize": 3}})";

void Zip(const std::string& path, const std::map<std::string, std::string>& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, text] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    zip_close(archive);
}

} // namespace

std::string PackSmallLibrary(const std::string& folder) {
    std::filesystem::create_directories(folder + "/android");
    Files::Write(folder + "/android/bundles_list.json", R"({"stories_list": {"bundle": "stories_list"}})");
    Zip(folder + "/android/stories_list", {{"stories_list.json", Books}});
    Zip(folder + "/android/tale",
        {{"prices.json", Prices}, {"start.json", R"({"default": {"last_hero_cloth_id": "coat"}})"}});
    return folder;
}

ServerTest::ServerTest() {
    Restart();
    EXPECT_EQ(SignIn()["result"].AsInt(), 2);
}

void ServerTest::Restart() {
    game.emplace(content, temp / "server", [this] { return now; });
}

JsonNode ServerTest::SignIn() {
    const JsonObject body({{"device_id", device}, {"social_type", "guest"}});
    const JsonNode entity = Ask({.Method = "POST", .Path = "/api/user/social-auth", .Body = body.ToString()});
    userId = entity["player"]["user_id"].Value();
    return entity;
}

Server::Request ServerTest::Make(const std::string& method, const std::string& path) const {
    return {method, "/api/" + path, {{"device-id", device}, {"user-id", userId}}};
}

Server::Request ServerTest::MakePost(const std::string& path, const Form& form) const {
    Server::Request request = Make("POST", path);
    request.Form = form;
    return request;
}

Server::Request ServerTest::MakeJson(const std::string& path, const std::string& body) const {
    Server::Request request = Make("POST", path);
    request.Body = body;
    return request;
}

JsonNode ServerTest::Ask(const Server::Request& request) {
    const JsonNode reply = JsonNode::Parse(game->Answer(request).Body);
    EXPECT_EQ(reply["status"].AsInt(), 1) << request.Path << ": " << reply.ToString();
    return reply["result_entity"];
}

} // namespace Fablekit
