#pragma once

#include "Support/AppTest.h"

namespace Fablekit {

/// Writes task objects. A text is its own key in the book's texts, but for `LostText`, which they lack.
namespace Script {

using Tasks = std::vector<JsonNode>;
constexpr const char* LostText = "lost_text";

JsonNode Task(const std::string& kind, const OrderedMap<JsonNode>& keys = {});
JsonNode Line(const std::string& text);
JsonNode HeroLine(const std::string& text);
JsonNode Choice(const std::string& text, const OrderedMap<JsonNode>& answers);
JsonNode Goto(const std::string& part);
JsonNode IfChosen(const std::string& option, const JsonNode& then, const JsonNode& otherwise);
/// A background of the starter book.
JsonNode SetBackground();

} // namespace Script

/// The whole app, with a test's own scenario in place of the starter book's first chapter.
class StoryTest : public AppTest {
public:
    static constexpr const char* Book = "lighthouse";
    static constexpr const char* Chapter = "lighthouse_ch1";
    static constexpr const char* DefaultName = "Robin";

protected:
    explicit StoryTest(int width = 540, int height = 960) : AppTest(width, height) {}

    /// Puts a new version of the content on the server. `bookConfig` adds to the sections of the book's own.
    void Publish(const OrderedMap<Script::Tasks>& parts, const std::string& bookConfig = "{}");
    /// Publishes one part and launches a new player into it.
    void Play(const Script::Tasks& tasks, const std::string& bookConfig = "{}");
    /// Launches a player whose save on the server stands at this place, and opens the book. `save` adds to the save.
    void ResumeAt(const std::string& part, int step, const std::string& save = "{}");

    /// One tap on the scene, once what is on it has come to rest.
    void TapScene();
    /// One tap, which must bring this text.
    void TapTo(const std::string& text);
    void LeaveAndReopen();

    JsonNode ServerSave() { return server.Player()["histories"][Book]; }
    /// One parameter of every analytics event of this name.
    std::vector<std::string> Reported(const std::string& event, const std::string& parameter) const;
    std::vector<std::string> BookErrors() const { return Reported("book_error", "error"); }

private:
    int _version = 0;
};

} // namespace Fablekit
