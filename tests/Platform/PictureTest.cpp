#include "Platform/Quick/SpriteDecoder.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Ui/Widgets.h"
#include "Support/RuntimeTest.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <zlib.h>

#include <chrono>
#include <iostream>

namespace Fablekit {
namespace {

class OnePicture final : public AssetStore {
public:
    OnePicture(std::string entry, std::string bytes) : _bytes(std::move(bytes)), _entries{std::move(entry)} {}

    const std::string& Id() const override { return _entries.front(); }
    const std::vector<std::string>& Entries() const override { return _entries; }
    std::string Read(const std::string&) const override { return _bytes; }

private:
    std::string _bytes;
    std::vector<std::string> _entries;
};

Sprite SpriteOf(const std::string& entry, std::string bytes) {
    return {std::make_shared<OnePicture>(entry, std::move(bytes)), entry};
}

Sprite SpriteOf(const QImage& image) {
    QBuffer encoded;
    image.save(&encoded, "PNG");
    return SpriteOf("picture.png", encoded.data().toStdString());
}

/// A progressive JPEG of a gradient, as an encoder writes it.
std::string ProgressiveJpeg(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, side, side);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "jpg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return encoded.data().toStdString();
}

int ScansOf(const std::string& jpeg) {
    int scans = 0;
    for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2))
        ++scans;
    return scans;
}

/// The JPEG with its last scan, a refinement, repeated until it has this many. Coded data holds no 0xFF but before
/// a zero, so the last start of a scan is the last scan's.
std::string WithScans(std::string jpeg, int scans) {
    const std::string end = "\xFF\xD9";
    jpeg.resize(jpeg.size() - end.size());
    const std::string last = jpeg.substr(jpeg.rfind("\xFF\xDA"));
    for (int count = ScansOf(jpeg); count < scans; ++count)
        jpeg += last;
    return jpeg + end;
}

std::string Chunk(const std::string& type, const std::string& data) {
    const auto bigEndian = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    const std::string typed = type + data;
    return bigEndian(data.size()) + typed +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// A zlib stream of so many zero bytes, deflated a piece at a time.
std::string DeflatedZeros(size_t count) {
    z_stream stream{};
    deflateInit(&stream, 1);
    std::string zeros(1 << 20, '\0'), deflated, piece(1 << 20, '\0');
    for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const size_t taken = std::min(count, zeros.size());
        count -= taken;
        flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(taken);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            stream.avail_out = static_cast<uInt>(piece.size());
            deflate(&stream, flush);
            deflated.append(piece.data(), piece.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return deflated;
}

/// A black PNG whose pixel data goes on past its rows with more zeros, and with compressed texts of 1 MB. Its header
/// may claim other sides than its data has.
std::string Png(int side, size_t zerosPastRows, int texts, uint32_t claimedSide = 0) {
    const auto bigEndian = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    const uint32_t claimed = claimedSide ? claimedSide : side;
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) +
                      Chunk("IHDR", bigEndian(claimed) + bigEndian(claimed) + std::string{8, 2, 0, 0, 0});
    const std::string text = std::string("k\0\0", 3) + DeflatedZeros(1 << 20);
    for (int count = 0; count < texts; ++count)
        png += Chunk("zTXt", text);
    const size_t rows = size_t(side) * (1 + 3 * side);
    return png + Chunk("IDAT", DeflatedZeros(rows + zerosPastRows)) + Chunk("IEND", "");
}

using Pictures = RuntimeTest;

TEST_F(Pictures, WhatIsInkedKeepsItsPlaceWhenClearMarginsAreLeftOut) {
    // In window pixels, which are two units.
    const std::pair<std::string, QRect> cases[] = {
        {"width: 400; height: 400", {100, 50, 50, 50}},
        {"width: 400; height: 400; radius: 20", {100, 50, 50, 50}},
        {"width: 400; height: 400; color: 'red'", {100, 50, 50, 50}},
        {"width: 400; height: 800", {100, 150, 50, 50}},
        {"width: 400; height: 800; fill: Picture.Crop", {100, 100, 100, 100}},
        {"width: 400; height: 800; fill: Picture.Stretch", {100, 100, 50, 100}},
    };
    QImage layer(400, 400, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    QPainter(&layer).fillRect(200, 100, 100, 100, Qt::red);
    const Sprite sprite = SpriteOf(layer);
    for (const auto& [properties, expected] : cases) {
        const SceneObject picture = Make("Picture { " + properties + " }");
        picture.As<Image>().SetSprite(sprite);
        driver.Shot(temp / "shot.png");
        const QImage shot(QString::fromStdString(temp / "shot.png"));
        QRect red;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qRed(shot.pixel(x, y)) > 127)
                    red |= QRect(x, y, 1, 1);
        EXPECT_EQ(red, expected) << properties;
        picture.SetActive(false);
    }
}

TEST_F(Pictures, ASliverCoversItsBoxWithoutBeingScaledToGigabytes) {
    QImage sliver(1, 100'000, QImage::Format_RGB32);
    sliver.fill(Qt::red);
    Make("Picture { width: 1080; height: 1920; fill: Picture.Crop }").As<Image>().SetSprite(SpriteOf(sliver));
    driver.Shot(temp / "shot.png");
    EXPECT_EQ(QImage(QString::fromStdString(temp / "shot.png")).pixelColor(270, 480), Qt::red);
}

TEST_F(Pictures, AHugeOneIsRefusedBeforeItIsDecoded) {
    QImage huge(8000, 8000, QImage::Format_Mono);
    huge.fill(0);
    EXPECT_EQ(SpriteOf(huge).Size(), Vector2());
    EXPECT_TRUE(Logged("cannot be decoded"));
}

TEST_F(Pictures, OneThatWouldTakeFarLongerToDecodeThanItsPixelsIsAMissingOne) {
    // At the bound of pixels, each scan of the first channel takes some 30 ms more.
    const std::string large = ProgressiveJpeg(5792);
    const std::string small = ProgressiveJpeg(64);
    const size_t rows = 1000 * (1 + 3 * 1000);
    const struct {
        std::string entry;
        std::string bytes;
        /// Empty for one that is decoded.
        std::string refusal;
    } cases[] = {
        {"as_encoded.jpg", small, ""},
        {"most_scans.jpg", WithScans(large, 32), ""},
        {"one_scan_more.jpg", WithScans(small, 33), "has 33 scans, more than 32"},
        {"a_thousand_scans.jpg", WithScans(large, 1000), "has 1000 scans, more than 32"},
        {"flat.png", Png(1000, 0, 0), ""},
        {"twice_its_rows.png", Png(1000, rows, 8), ""},
        {"past_twice_its_rows.png", Png(1000, rows + 1, 0), "inflates to more than 2 times what its pixels need"},
        {"far_past_one_pixel.png", Png(1, 1 << 28, 0), "inflates to more than 2 times what its pixels need"},
        {"nine_texts.png", Png(1, 0, 9), "holds 9 compressed texts, more than 8"},
        // Sides whose product passes what a signed count holds: refused before any of its data is inflated.
        {"sides_past_counting.png", Png(1, 1 << 28, 0, 0xC0000000), "has more than 33554432 pixels"},
    };
    for (const auto& [entry, bytes, refusal] : cases) {
        const Sprite sprite = SpriteOf(entry, bytes);
        const auto start = std::chrono::steady_clock::now();
        const bool wasRefused = sprite.Size() == Vector2() || SpriteDecoder::Decode(sprite, {540, 540}).isNull();
        EXPECT_EQ(wasRefused, !refusal.empty()) << entry;
        EXPECT_EQ(Logged("The picture " + entry + " cannot be decoded: it " + refusal), !refusal.empty()) << entry;
        EXPECT_EQ(sprite.Size() == Vector2(), !refusal.empty()) << entry << ": a refused picture stays missing";
        std::cout << entry << " (" << bytes.size() / 1024 << " KB) was " << (wasRefused ? "refused" : "decoded")
                  << " in " << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                  << " s\n";
    }
}

TEST_F(Pictures, EmojiAreDrawnInColourAndTakeTheRoomOfLetters) {
    Make(R"(Label { font: Theme.story; fontSize: 80; color: "white"; text: "😀 ❤️" })");
    driver.Shot(temp / "shot.png");
    const QImage shot(QString::fromStdString(temp / "shot.png"));
    int coloured = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            coloured += shot.pixelColor(x, y).hsvSaturation() > 150 && shot.pixelColor(x, y).value() > 150;
    EXPECT_GT(coloured, 1000);

    const auto laidOut = [&](const std::string& text) {
        const SceneObject label = Make(R"(Label { y: 200; width: 500; font: Theme.story; lineHeight: 1.48 })");
        label.As<Text>().SetText(text);
        driver.RunFrame();
        label.SetActive(false);
        return std::pair{label.As<Text>().Measure(text).LineCount, label.Size().y};
    };
    EXPECT_EQ(laidOut("one line\nand another\nand a last"),
              laidOut("one 😀 line\nand 🇬🇧 another\nand ❤️ a last"));
    const SceneObject fitted = Make(R"(Label { width: 300; height: 130; minimumSize: 20; font: Theme.story })");
    const std::string text = "The lamp 🌊 blinked ✨ twice, and the fog 🌫️ rolled in 🚢";
    fitted.As<Text>().SetText(text);
    driver.RunFrame();
    EXPECT_LT(fitted.As<Text>().Measure(text).BestFitSize, 40);
    EXPECT_THAT(driver.Look().CutTexts, testing::IsEmpty());
}

// A window that is off may have its pictures painted ahead of showing. Each shows as it looks when the window comes on,
// and what was painted is let go, with the decoded pictures, when memory runs short.
TEST_F(Pictures, PaintedAheadShowTheirLastLookAndAreReleasedWithTheDecodedOnes) {
    const auto sprite = [](const std::string& entry, Qt::GlobalColor colour) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer encoded;
        image.save(&encoded, "PNG");
        return SpriteOf(entry, encoded.data().toStdString());
    };
    // Only a frame after one that drew and changed nothing has time to paint ahead.
    driver.AfterFrame = [this] { driver.Draw(); };
    std::vector<std::string> drawnInTheFrame;
    SpriteDecoder::SetListener([&](const Sprite& shown, bool ahead) {
        if (!ahead)
            drawnInTheFrame.push_back(shown.Entry());
    });
    const auto window =
        Make("CanvasLayer { order: 1; shown: false; Picture { width: 400; height: 400 } }").As<Canvas>();
    const auto picture = window.Children().at(0).As<Image>();
    picture.SetSprite(sprite("red.png", Qt::red));
    const auto showAfter = [&](const std::function<void()>& change) {
        PaintAhead(window);
        driver.Wait(1);
        drawnInTheFrame.clear();
        change();
        window.SetEnabled(true);
        driver.Shot(temp / "shot.png");
        window.SetEnabled(false);
        driver.RunFrame();
        return QImage(QString::fromStdString(temp / "shot.png")).pixelColor(50, 50);
    };

    EXPECT_EQ(showAfter([] {}), Qt::red);
    EXPECT_THAT(drawnInTheFrame, testing::IsEmpty());
    EXPECT_EQ(showAfter([&] { picture.SetSprite(sprite("blue.png", Qt::blue)); }), Qt::blue);
    EXPECT_EQ(showAfter([] { Application::ReleaseUnusedAssets(); }), Qt::blue);
    EXPECT_THAT(drawnInTheFrame, testing::ElementsAre("blue.png"));
    SpriteDecoder::SetListener(nullptr);
    driver.AfterFrame = nullptr;
}

} // namespace
} // namespace Fablekit
