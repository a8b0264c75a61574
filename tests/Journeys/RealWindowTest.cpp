/*
 * Runs the program in a window on a virtual X display and compares its pixels with pictures made
 * by the in-process driver. Xvfb keeps its screen in a file, which the tests read until it matches
 * the expected picture or time runs out. Clicks go to the window through xdotool, at positions
 * taken from the driver. The two are separate apps on one server, so a step taken in one has to be
 * repeated in the other.
 */
#include "Platform/Storage/Files.h"
#include "Support/AppTest.h"

#include <QImage>

#include <chrono>
#include <thread>

namespace Fablekit {
namespace {

/// The last bytes of the file in which Xvfb keeps its screen are the pixels.
QImage ScreenOf(const std::string& file, QSize size) {
    const std::string bytes = Files::Read(file);
    // At four bytes a pixel, 768 by 1024 takes the last 3,145,728 bytes. For a shorter file the
    // unsigned index wraps round to a huge number, and at() throws.
    const char* const pixels = &bytes.at(bytes.size() - sizeof(QRgb) * size.width() * size.height());
    // The QImage only points into `bytes`, which ends with this function, so the pixels have to be
    // copied.
    return QImage(reinterpret_cast<const uchar*>(pixels), size.width(), size.height(), QImage::Format_RGB32).copy();
}

int CountDifferentPixels(const QImage& first, const QImage& second) {
    // The limit is for the three channels together: differences of 3, 2 and 3 add up to 8 and
    // pass, while 9 counts the pixel as different.
    constexpr int Rounding = 8;
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            count += abs(qRed(a) - qRed(b)) + abs(qGreen(a) - qGreen(b)) + abs(qBlue(a) - qBlue(b)) > Rounding;
        }
    }
    return count;
}

/// A real window runs on real time, so there is no clock to move on: it can only be watched.
bool Eventually(const std::function<bool()>& condition) {
    // 1200 looks, 100 ms apart, make two minutes, plus the time that the condition itself takes.
    // It is asked once more at the end, so it must bear being called again after it has held.
    constexpr int Looks = 1200;
    for (int look = 0; look < Looks && !condition(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return condition();
}

/// The real program on an X display of its own. What it must show is found out beforehand, in the driver.
class RealWindow : public AppTest {
protected:
    static constexpr QSize Tablet{768, 1024};

    QImage DriversPicture() {
        driver.Shot(temp / "driver.png");
        return QImage(QString::fromStdString(temp / "driver.png"));
    }

    void OpenWindow() {
        // Xvfb picks a free display and writes its number to standard output. Reading that line
        // also waits until the display is ready.
        _display.emplace("/usr/bin/Xvfb",
                         Words{"-displayfd", "1", "-screen", "0", "768x1024x24", "-nocursor", "-fbdir", temp / ""});
        // Set in the test's own process, so that the program and xdotool, both started later,
        // inherit it.
        setenv("DISPLAY", (":" + _display->ReadLine()).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The window shares the driver's server but has a data folder of its own, so it starts as
        // a new player.
        _app.emplace("fablekit",
                     Words{"--server", server.Url(), "--content", server.ContentUrl(), "--data", temp / "window"});
    }

    /// With no window manager, the window lies at the top left of the screen.
    testing::AssertionResult ComesToShow(const QImage& expected) const {
        const auto difference = [&] { return CountDifferentPixels(expected, ScreenOf(temp / "Xvfb_screen0", Tablet)); };
        // A null picture has no pixels and would differ from the screen in none, so it is ruled
        // out first.
        if (!expected.isNull() && Eventually([&] { return difference() == 0; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << difference() << " pixels differ";
    }

    static void Click(const Driver::Control& control) {
        Xdotool({"mousemove", std::to_string(control.X), std::to_string(control.Y), "click", "1"});
    }

    static void Xdotool(const std::vector<std::string>& words) {
        EXPECT_EQ(ChildProcess("/usr/bin/xdotool", words).Finish(), 0);
    }

private:
    using Words = std::vector<std::string>;

    // Members are destroyed in reverse order, so the program goes before the display that it draws
    // on.
    std::optional<ChildProcess> _display;
    std::optional<ChildProcess> _app;
};

TEST_F(RealWindow, ShowsTheDriversPictureAndTakesAClick) {
    server.Replace("info_version.json", 500, "", TestServer::Always);
    Launch();
    reader.Await(StoryReader::ControlShows("message_button"));
    OpenWindow();
    ASSERT_TRUE(ComesToShow(DriversPicture()));

    // Counted after the window has shown the message, so that its own first requests are not taken
    // for the effect of the click.
    const int requests = server.Count("info_version.json");
    Click(driver.Find("message_button").value());
    EXPECT_TRUE(Eventually([&] { return server.Count("info_version.json") > requests; }));
}

TEST_F(RealWindow, TakesANewPlayerToTheFirstLineAndFollowsAResize) {
    constexpr double Settles = 10;
    LaunchOptions onTablet = options;
    // A separate launch at the tablet's size reaches the first line and gives the picture that the
    // window must show after the resize.
    onTablet.Runtime = {.DataFolder = temp / "tablet", .Width = Tablet.width(), .Height = Tablet.height()};
    OtherLaunch tablet(onTablet);
    tablet.AcceptConsent();
    tablet.AwaitStory();
    tablet.Wait(Settles);
    tablet.Send("shot " + temp / "tablet.png");

    Launch();
    OpenWindow();
    // Each control is clicked in the window and tapped in the driver, which keeps both on the same
    // screen for the next comparison.
    for (const char* name : {"consent_toggle", "consent_send"}) {
        reader.Await(StoryReader::ControlShows(name));
        driver.Wait(Settles);
        ASSERT_TRUE(ComesToShow(DriversPicture())) << "before " << name;
        Click(driver.Find(name).value());
        driver.Tap(name);
    }
    AwaitText("The last ferry");
    driver.Wait(Settles);
    ASSERT_TRUE(ComesToShow(DriversPicture()));

    Xdotool({"search", "--onlyvisible", "--name", "^Fablekit$", "windowsize", "768", "1024"});
    EXPECT_TRUE(ComesToShow(QImage(QString::fromStdString(temp / "tablet.png"))));
}

} // namespace
} // namespace Fablekit
