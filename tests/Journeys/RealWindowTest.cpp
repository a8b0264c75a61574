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
    const char* const pixels = &bytes.at(bytes.size() - sizeof(QRgb) * size.width() * size.height());
    return QImage(reinterpret_cast<const uchar*>(pixels), size.width(), size.height(), QImage::Format_RGB32).copy();
}

int CountDifferentPixels(const QImage& first, const QImage& second) {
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
    constexpr int Looks = 600;
    for (int look = 0; look < Looks && !condition(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return condition();
}

using RealWindow = AppTest;

TEST_F(RealWindow, ShowsTheDriversPictureAndTakesAClick) {
    server.Replace("info_version.json", 500, "", TestServer::Always);
    Launch();
    reader.Await(StoryReader::ControlShows("message_button"));
    driver.Shot(temp / "driver.png");
    const QImage expected(QString::fromStdString(temp / "driver.png"));

    ChildProcess display("/usr/bin/Xvfb",
                         {"-displayfd", "1", "-screen", "0", "540x960x24", "-nocursor", "-fbdir", temp / ""});
    setenv("DISPLAY", (":" + display.ReadLine()).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const ChildProcess app("fablekit", {"--content", server.ContentUrl(), "--data", temp / "window"});
    const auto difference = [&] {
        return CountDifferentPixels(expected, ScreenOf(temp / "Xvfb_screen0", expected.size()));
    };
    ASSERT_TRUE(Eventually([&] { return difference() == 0; })) << difference() << " pixels differ";

    const int requests = server.Count("info_version.json");
    const Driver::Control retry = driver.Find("message_button").value();
    ChildProcess("/usr/bin/xdotool", {"mousemove", std::to_string(retry.X), std::to_string(retry.Y), "click", "1"})
        .Finish();
    EXPECT_TRUE(Eventually([&] { return server.Count("info_version.json") > requests; }));
}

} // namespace

} // namespace Fablekit
