#pragma once

#include "App/Launch.h"
#include "Support/ChildProcess.h"
#include "Support/RuntimeTest.h"
#include "Support/TestServer.h"
#include "drive/StoryReader.h"

namespace Fablekit {

/// A launch of the app in a process of its own, through `fablekit-drive`. Its calendar starts at the real time.
class OtherLaunch final : public StoryReader {
public:
    explicit OtherLaunch(const LaunchOptions& options);

    /// Any command of the driver. Throws when it is refused.
    JsonNode Send(const std::string& command);
    Driver::Screen Look() override;
    void Wait(double seconds) override;

private:
    void TapAt(int x, int y) override;
    void Type(const std::string& text) override;

    ChildProcess _process;
};

/// The whole app on the local server with the sample library. Set up `server` and `options`, then launch once.
class AppTest : public RuntimeTest {
protected:
    using When = TestServer::When;

    static std::string SampleContent() { return BuildFolder() + "/content"; }

    explicit AppTest(int width = 540, int height = 960, const std::string& contentFolder = SampleContent());
    ~AppTest() override;

    /// Replaces values of the app's configuration, as `--config` does.
    void Configure(const std::string& json);

    /// Starts the app and runs no frame.
    void Launch();
    /// A new player's launch, past the consent prompt to the starter book's first line.
    void LaunchToStory();
    /// A returning player's launch, until the library shows this book.
    void LaunchToLibrary(const std::string& book = "lighthouse");
    /// From the library, through the book's card to its line.
    void OpenBook(const std::string& book);

    /// Both read on, with the answers and the name that `reader` is set to.
    void ReadUntilText(const std::string& part) { reader.ReadUntil(StoryReader::TextShows(part)); }
    void ReadUntilControl(const std::string& name) { reader.ReadUntil(StoryReader::ControlShows(name)); }
    /// Runs frames until the server has had this many such requests, and the last one's reply is in unless held.
    void AwaitRequest(const std::string& path, int count = 1);
    /// `first` sends a request to `held`, whose reply the server holds once it has acted; `second` runs while it
    /// waits; then the reply lands, and the app has a few seconds to settle.
    void LandLast(const std::string& held, const std::function<void()>& first, const std::function<void()>& second);

    /// The profile and the currency bar hold the server's balances, against which every price on screen is judged.
    void ExpectServersBalances();

    /// Before this process's launch: runs the app elsewhere on the same data and server, and kills it after `play`.
    void EarlierLaunch(const std::function<void(OtherLaunch&)>& play);

    TestServer server;
    LaunchOptions options;
    DriverReader reader{driver};
};

} // namespace Fablekit
