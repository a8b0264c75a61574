#include "Support/AppTest.h"

#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

std::vector<std::string> CommandLineOf(const LaunchOptions& options) {
    const RuntimeSettings& runtime = options.Runtime;
    const std::pair<const char*, std::string> values[] = {{"--server", options.ServerUrl},
                                                          {"--content", options.ContentUrl},
                                                          {"--config", options.ConfigFile},
                                                          {"--data", runtime.DataFolder},
                                                          {"--user", runtime.UserId},
                                                          {"--size", Format("{0}x{1}", runtime.Width, runtime.Height)},
                                                          {"--seed", "1"}};
    std::vector<std::string> words;
    for (const auto& [option, value] : values)
        if (!value.empty())
            words.insert(words.end(), {option, value});
    if (options.DeveloperTools)
        words.push_back("--dev");
    return words;
}

} // namespace

OtherLaunch::OtherLaunch(const LaunchOptions& options) : _process("fablekit-drive", CommandLineOf(options)) {}

JsonNode OtherLaunch::Send(const std::string& command) {
    _process.WriteLine(command);
    const JsonNode reply = JsonNode::Parse(_process.ReadLine());
    if (!reply["ok"].AsBool())
        throw std::runtime_error(command + ": " + reply["error"].Value());
    return reply;
}

Driver::Screen OtherLaunch::Look() {
    const JsonNode reply = Send("screen");
    Driver::Screen screen{.Texts = reply["texts"].AsStringList(), .CutTexts = reply["cut_texts"].AsStringList()};
    for (const JsonNode& control : reply["controls"].Elements())
        screen.Controls.push_back(
            {control["name"].Value(), control["text"].Value(), control["x"].AsInt(), control["y"].AsInt()});
    return screen;
}

void OtherLaunch::Wait(double seconds) { Send(Format("wait {0}", seconds)); }
void OtherLaunch::TapAt(int x, int y) { Send(Format("tap {0} {1}", x, y)); }
void OtherLaunch::Type(const std::string& text) { Send("type " + text); }

AppTest::AppTest(int width, int height, const std::string& contentFolder)
    : RuntimeTest(width, height), server(contentFolder, temp / "server", "qv_" + Application::Settings().UserId),
      options{.Runtime = Application::Settings(), .ServerUrl = server.Url(), .ContentUrl = server.ContentUrl()} {
    driver.HeldRequests = [this] { return server.HeldCount(); };
}

AppTest::~AppTest() { driver.HeldRequests = nullptr; }

void AppTest::Configure(const std::string& json) {
    options.ConfigFile = temp / "configuration.json";
    Files::Write(options.ConfigFile, json);
}

void AppTest::Launch() { StartApp(options); }

void AppTest::LaunchToStory() {
    Launch();
    reader.AcceptConsent();
    reader.AwaitStory();
}

void AppTest::LaunchToLibrary(const std::string& book) {
    server.ChangePlayer("{}");
    Launch();
    reader.Await(StoryReader::ControlShows(book));
}

void AppTest::OpenBook(const std::string& book) {
    Tap(book);
    // The cell of a book that is being read skips the card.
    reader.Await([this](const Driver::Screen&) { return driver.Find("read") || driver.Find("story_back"); });
    if (driver.Find("read"))
        Tap("read");
    reader.AwaitStory();
}

void AppTest::AwaitRequest(const std::string& path, int count) {
    if (!driver.WaitUntil([&] { return server.Count(path) >= count; }, 30))
        throw std::runtime_error("Waited in vain for a request to " + path + "\n" + DescribeScreen());
    driver.RunFrame();
}

void AppTest::LandLast(const std::string& held, const std::function<void()>& first,
                       const std::function<void()>& second) {
    server.Hold(held, When::AfterActing);
    first();
    if (!driver.WaitUntil([&] { return server.HeldCount() > 0; }, 10))
        throw std::runtime_error("No reply of " + held + " was held\n" + DescribeScreen());
    second();
    driver.Wait(1);
    server.Release(held);
    driver.Wait(4);
}

void AppTest::ExpectServersBalances() {
    const PlayerEntity& player = *PlayerManager::Instance()->Player();
    const JsonNode held = server.Player();
    EXPECT_EQ(player.Crystals, held["crystals"].AsInt());
    EXPECT_EQ(player.Keys, held["keys"].AsInt());
    EXPECT_EQ(player.Money, held["money"].AsInt());
    EXPECT_EQ(player.Energy, held["energy"].AsInt());
    const auto bar = [&](const char* name) {
        const auto control = driver.Find(name);
        return control ? control->Text : "hidden";
    };
    EXPECT_EQ(bar("currency_crystals"), std::to_string(player.Crystals));
    EXPECT_EQ(bar("currency_money"), std::to_string(player.Money));
}

void AppTest::EarlierLaunch(const std::function<void(OtherLaunch&)>& play) {
    {
        OtherLaunch app(options);
        play(app);
    }
    // This process read the preferences when its runtime opened.
    Preferences::Open(Files::Combine(options.Runtime.DataFolder, "preferences.json"));
}

} // namespace Fablekit
