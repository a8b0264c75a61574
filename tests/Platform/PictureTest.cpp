/*
 * Checks that pictures are decoded, refused, placed and painted correctly, by taking shots of a
 * window and comparing pixels. Sprites are made in memory through a store with a single entry, so
 * a test controls the exact bytes that the decoder gets, malformed or oversized ones included.
 * Some tests also listen to the decoder or the painter to learn whether work was done ahead or in
 * the frame that shows it. Those listeners refer to local variables and are removed before the
 * test ends. Sizes in scenes are in units, 1080 to the width of the window, while shots are in
 * pixels.
 */
#include "Platform/Base/Strings.h"
#include "Platform/Quick/SpriteDecoder.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Ui/Widgets.h"
#include "Support/PictureFiles.h"
#include "Support/RuntimeTest.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <zlib.h>

#include <array>
#include <chrono>
#include <iostream>
#include <random>
#include <span>

namespace Fablekit {
namespace {

class OnePicture final : public AssetStore {
public:
    // The entry's name serves as the store's id as well, and reading gives the same bytes whatever
    // name is asked for.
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

// PNG loses nothing, so the decoder sees exactly the pixels that the test painted.
Sprite SpriteOf(const QImage& image) {
    QBuffer encoded;
    image.save(&encoded, "PNG");
    return SpriteOf("picture.png", encoded.data().toStdString());
}

struct PngKind {
    uint8_t colourType, depth;
    /// A see-through colour, or for a palette the alpha of each of its colours.
    bool transparency, interlaced;
};

/// Every kind that the format allows.
std::vector<PngKind> EveryPngKind() {
    // Pairs of a colour type and the depths it may have. The first three types have 11 depths
    // among them, each with and without transparency and interlacing, and the last two have 4,
    // with and without interlacing: 44 + 8 = 52 kinds.
    const std::pair<uint8_t, std::vector<uint8_t>> depthsOfColourType[] = {
        {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    std::vector<PngKind> kinds;
    for (const auto& [colourType, depths] : depthsOfColourType)
        for (const uint8_t depth : depths)
            for (const bool transparency : {false, true})
                for (const bool interlaced : {false, true})
                    // A picture with an alpha channel has no other transparency.
                    if (!transparency || colourType < 4)
                        kinds.push_back({colourType, depth, transparency, interlaced});
    return kinds;
}

// Colour type 3 at depth 4 with both flags gives "type3_depth4_transparent_interlaced.png", so a
// failure message tells which kind went wrong.
std::string NameOf(const PngKind& kind) {
    return Format("type{0}_depth{1}{2}{3}.png", int{kind.colourType}, int{kind.depth},
                  kind.transparency ? "_transparent" : "", kind.interlaced ? "_interlaced" : "");
}

struct MadePng {
    std::string bytes;
    /// What each pixel is, premultiplied at 8 bits, row by row.
    std::vector<QRgb> pixels;
};

/// A small picture of this kind made of random samples, its pixels worked out from the samples by the format's rules.
/// Its sides leave some of the interlaced passes short.
MadePng MakePng(const PngKind& kind, std::mt19937& random) {
    constexpr int Width = 7, Height = 5;
    const bool palette = kind.colourType == 3;
    // Samples in a pixel by colour type: one for grey or a palette index, three for colour, and
    // one more where there is alpha. Types 1 and 5 do not exist.
    const int channels = std::array{1, 0, 3, 1, 2, 0, 4}[kind.colourType];
    // The largest sample of this depth, such as 15 for 4 bits. The palette gets one colour more
    // than this number, so a random index always has a colour.
    const uint32_t most = (1u << kind.depth) - 1;
    const auto any = [&](uint32_t top) { return std::uniform_int_distribution<uint32_t>(0, top)(random); };
    using Samples = std::vector<uint32_t>;
    std::vector<Samples> samples(Width * Height);
    for (Samples& pixel : samples)
        for (int channel = 0; channel < channels; ++channel)
            pixel.push_back(any(most));
    std::string chunks;
    std::vector<QRgb> colours;
    Samples key;
    if (palette) {
        std::string entries, alphas;
        for (uint32_t index = 0; index <= most; ++index) {
            colours.push_back(qRgba(any(255), any(255), any(255), kind.transparency ? any(255) : 255));
            entries += {char(qRed(colours.back())), char(qGreen(colours.back())), char(qBlue(colours.back()))};
            alphas += char(qAlpha(colours.back()));
        }
        // The format wants the palette before the transparency that refers to it, and both before
        // the pixel data.
        chunks += PictureFiles::Chunk("PLTE", entries) + (kind.transparency ? PictureFiles::Chunk("tRNS", alphas) : "");
    } else if (kind.transparency) {
        // The colour once more, and a near miss that differs only in its last bit.
        key = samples[1 * Width + 2];
        samples[3 * Width + 4] = key;
        samples[3 * Width + 5] = key;
        // At 16 bits the near miss differs only in its low byte. A decoder that compares with the
        // key after reducing samples to 8 bits would wrongly clear this pixel too.
        samples[3 * Width + 5].back() ^= 1;
        std::string data;
        // The key takes two bytes for each sample, high byte first, even when the samples
        // themselves are smaller.
        for (const uint32_t sample : key)
            data += {char(sample >> 8), char(sample)};
        chunks += PictureFiles::Chunk("tRNS", data);
    }

    // Scales to 0..255 and rounds to the nearest: at 4 bits, 7 gives (1785 + 7) / 15 = 119. At 16
    // bits the product is below 17 million, so it fits in 32 bits.
    const auto eightBits = [&](uint32_t sample) { return int((sample * 255 + most / 2) / most); };
    MadePng made;
    for (const Samples& pixel : samples) {
        const auto at = [&](int channel) { return eightBits(pixel[channel]); };
        const QRgb colour = palette        ? colours[pixel[0]]
                            : channels < 3 ? qRgba(at(0), at(0), at(0), channels == 2 ? at(1) : 255)
                                           : qRgba(at(0), at(1), at(2), channels == 4 ? at(3) : 255);
        // A pixel equal to the key is wholly clear. For a palette the key stays empty and so
        // equals no pixel, and the transparency comes from the alpha of the colours.
        made.pixels.push_back(qPremultiply(kind.transparency && pixel == key ? 0 : colour));
    }

    // Packs one row of a pass: a zero byte that says the row is unfiltered, then the samples from
    // the high bits down. The count is of bits not yet written. Seven samples of 2 bits make 14
    // bits: one full byte, then 6 bits moved up by 2 to fill the last. A 16-bit sample leaves as
    // two bytes, high one first.
    const auto row = [&](int y, int left, int step) {
        std::string bytes(1, '\0');
        uint32_t bits = 0, count = 0;
        for (int x = left; x < Width; x += step)
            for (const uint32_t sample : samples[y * Width + x]) {
                bits = bits << kind.depth | sample;
                for (count += kind.depth; count >= 8; count -= 8)
                    bytes += char(bits >> (count - 8));
            }
        return count ? bytes + char(bits << (8 - count)) : bytes;
    };
    std::string rows;
    // The seven interlaced passes as first column, first row, step across and step down. In a
    // picture of 7 by 5 they take 1, 1, 2, 4, 4, 9 and 14 pixels, which are all 35.
    std::array<std::array<int, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    if (!kind.interlaced)
        passes = {{{0, 0, 1, 1}}};
    // Without interlacing, one pass covers the picture and the other six are zeros. The test of
    // the step across skips those; with a step down of zero their loop would never end.
    for (const auto [left, top, across, down] : passes)
        for (int y = top; across > 0 && y < Height; y += down)
            rows += row(y, left, across);

    // Room for the worst case first, then cut to the size that compress reports.
    std::string deflated(compressBound(rows.size()), '\0');
    uLongf size = deflated.size();
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    deflated.resize(size);
    // The two zeros are the compression and filter methods, the only ones that the format defines.
    const std::string header = PictureFiles::BigEndian(Width) + PictureFiles::BigEndian(Height) +
                               std::string{char(kind.depth), char(kind.colourType), 0, 0, char(kind.interlaced)};
    made.bytes = std::string("\x89PNG\r\n\x1a\n", 8) + PictureFiles::Chunk("IHDR", header) + chunks +
                 PictureFiles::Chunk("IDAT", deflated) + PictureFiles::Chunk("IEND", "");
    return made;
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
    // The painter is a temporary, so it has finished with the image by the end of this statement.
    QPainter(&layer).fillRect(200, 100, 100, 100, Qt::red);
    const Sprite sprite = SpriteOf(layer);
    // The red square is at 200, 100 in a layer of 400 by 400. In a box of 400 by 800, a fitted
    // layer moves down by 200 units, so the square starts at 300 units, or 150 pixels. Cropped,
    // the layer doubles to 800 by 800 and loses 200 units on the left, so the square starts at
    // 200, 200 units and is 200 wide: 100, 100 and 100 pixels. Stretched, only its height doubles.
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
        // The box around all the red pixels, grown one pixel at a time. A square that moved or
        // changed size by one pixel fails.
        EXPECT_EQ(red, expected) << properties;
        // Hidden so that it does not add its red to the next case's shot.
        picture.SetActive(false);
    }
}

TEST_F(Pictures, ASliverCoversItsBoxWithoutBeingScaledToGigabytes) {
    QImage sliver(1, 100'000, QImage::Format_RGB32);
    sliver.fill(Qt::red);
    // Covering 540 pixels of width would scale the sliver to 54 million pixels of height, some 117
    // GB at 4 bytes a pixel. It has to be cut to what shows before it is scaled.
    Make("Picture { width: 1080; height: 1920; fill: Picture.Crop }").As<Image>().SetSprite(SpriteOf(sliver));
    driver.Shot(temp / "shot.png");
    EXPECT_EQ(QImage(QString::fromStdString(temp / "shot.png")).pixelColor(270, 480), Qt::red);
}

TEST_F(Pictures, AHugeOneIsRefusedBeforeItIsDecoded) {
    // 64 million pixels, above the bound of 33554432, while one bit a pixel keeps the test's own
    // image at 8 MB.
    QImage huge(8000, 8000, QImage::Format_Mono);
    huge.fill(0);
    // A size of zero is how a sprite shows that its picture is missing.
    EXPECT_EQ(SpriteOf(huge).Size(), Vector2());
    EXPECT_TRUE(Logged("cannot be decoded"));
}

TEST_F(Pictures, OneThatWouldTakeFarLongerToDecodeThanItsPixelsIsAMissingOne) {
    using namespace PictureFiles;
    using namespace std::string_literals;
    // At the bound of pixels, each scan of the first channel takes some 30 ms more.
    const std::string large = Jpeg(5792, 5792);
    // 3072000 pixels a scan: 21 scans make 64512000, within the bound of 67108864, and 22 make
    // 67584000, beyond it. At 5792 by 5792 two scans fit and ten do not.
    const std::string background = Jpeg(1600, 1920);
    const std::string small = Jpeg(64, 64);
    // What a picture of 1000 by 1000 inflates to: for each row a filter byte and three bytes a
    // pixel. This much again makes exactly twice its need, which is allowed; one byte more is not.
    const size_t rows = 1000 * (1 + 3 * 1000);
    const auto texts = [](const std::string& type, const std::string& head, int count) {
        return Repeated(Chunk(type, head + DeflatedZeros(1 << 20)), count);
    };
    // A keyword, a flag for compression and its method, and a language and a translated keyword, both empty.
    const std::string packed = "k\0\1\0\0\0"s, plain = "k\0\0\0\0\0"s;
    // Empty chunks after the pixel data are the dearest to a decoder.
    const std::string emptyData = Chunk("IDAT", "");
    // Limits are tried on both sides, at the last value allowed and one past it. For chunks, 65533
    // empty ones and the three that the file needs make 65536. Comments are counted from the
    // segments that the small picture already has, so its total lands on exactly 1024 or 1025.
    const struct {
        std::string entry;
        std::string bytes;
        /// Empty for one that is decoded.
        std::string refusal;
    } cases[] = {
        {"as_encoded.jpg", small, ""},
        {"plain_at_most_pixels.jpg", Jpeg(5792, 5792, false), ""},
        {"background.jpg", background, ""},
        {"background_most_scans.jpg", WithScans(background, 21), ""},
        {"background_one_scan_more.jpg", WithScans(background, 22),
         "has 22 scans of 3072000 pixels, more than 67108864 pixels in all its scans"},
        {"progressive_at_most_pixels.jpg", large,
         "has 10 scans of 33547264 pixels, more than 67108864 pixels in all its scans"},
        {"one_scan_more.jpg", WithScans(small, 33), "has 33 scans, more than 32"},
        {"a_thousand_scans.jpg", WithScans(large, 1000), "has 1000 scans, more than 32"},
        {"most_segments.jpg", WithComments(small, 1024 - SegmentsOf(small)), ""},
        {"one_segment_more.jpg", WithComments(small, 1025 - SegmentsOf(small)), "has 1025 segments, more than 1024"},
        {"ten_thousand_comments.jpg", WithComments(small, 10'000),
         Format("has {0} segments, more than 1024", SegmentsOf(small) + 10'000)},
        {"flat.png", Png(1000), ""},
        {"flat_at_most_pixels.png", Png(5792), ""},
        {"twice_its_rows.png", Png(1000, rows, texts("zTXt", "k\0\0"s, 8)), ""},
        {"past_twice_its_rows.png", Png(1000, rows + 1), "inflates to more than 2 times what its pixels need"},
        {"far_past_one_pixel.png", Png(1, 1 << 28), "inflates to more than 2 times what its pixels need"},
        {"nine_texts.png", Png(1, 0, texts("zTXt", "k\0\0"s, 9)), "holds 9 compressed texts, more than 8"},
        {"nine_packed_international_texts.png", Png(1, 0, texts("iTXt", packed, 9)),
         "holds 9 compressed texts, more than 8"},
        {"nine_plain_international_texts.png", Png(1, 0, Repeated(Chunk("iTXt", plain + "words"), 9)), ""},
        {"most_chunks.png", Png(1, 0, "", Repeated(emptyData, 65533)), ""},
        {"one_chunk_more.png", Png(1, 0, "", Repeated(emptyData, 65534)), "has 65537 chunks, more than 65536"},
        // Sides whose product passes what a signed count holds: refused before any of its data is inflated.
        {"sides_past_counting.png", Png(1, 1 << 28, "", "", 0xC0000000), "has more than 33554432 pixels"},
    };
    for (const auto& [entry, bytes, refusal] : cases) {
        const Sprite sprite = SpriteOf(entry, bytes);
        // The time is only printed, since a limit on it would depend on the machine.
        const auto start = std::chrono::steady_clock::now();
        // The size is asked for first, and a picture that has none is not decoded at all. One that
        // has a size may still be refused by the decoder.
        const bool wasRefused = sprite.Size() == Vector2() || SpriteDecoder::Decode(sprite, {540, 540}).isNull();
        EXPECT_EQ(wasRefused, !refusal.empty()) << entry;
        // For a picture that should decode, the refusal is empty and the text ends at "it ", which
        // begins any refusal, so this also checks that none was logged.
        EXPECT_EQ(Logged("The picture " + entry + " cannot be decoded: it " + refusal), !refusal.empty()) << entry;
        EXPECT_EQ(sprite.Size() == Vector2(), !refusal.empty()) << entry << ": a refused picture stays missing";
        std::cout << entry << " (" << bytes.size() / 1024 << " KB) was " << (wasRefused ? "refused" : "decoded")
                  << " in " << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                  << " s\n";
    }
}

TEST_F(Pictures, EveryKindOfPngIsDrawnAsMade) {
    // A fixed seed, so a failing picture can be made again by another run.
    std::mt19937 random(7);
    for (const PngKind& kind : EveryPngKind()) {
        const std::string name = NameOf(kind);
        const MadePng made = MakePng(kind, random);
        // Asked for at its own size, so that no scaling blurs the comparison.
        QImage drawn = SpriteDecoder::Decode(SpriteOf(name, made.bytes), {7, 5});
        if (drawn.isNull()) {
            ADD_FAILURE() << name << " is not drawn";
            continue;
        }
        // The expected pixels are premultiplied, so the drawn ones must be too before their
        // channels can be compared.
        drawn.convertTo(QImage::Format_ARGB32_Premultiplied);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                // Clear margins are left out of what is drawn.
                const QPoint at = QPoint(x, y) - drawn.offset();
                // A pixel outside what was drawn counts as clear, so leaving out a margin that had
                // colour in it is caught as a wrong pixel.
                const QRgb got = drawn.rect().contains(at) ? drawn.pixel(at) : 0;
                const QRgb expected = made.pixels[y * 7 + x];
                // Premultiplying may round either way, so a difference of one is accepted in each
                // channel.
                const auto near = [&](int (*channel)(QRgb)) { return std::abs(channel(got) - channel(expected)) <= 1; };
                if (near(qRed) && near(qGreen) && near(qBlue) && near(qAlpha))
                    continue;
                if (wrong++ == 0)
                    first = Format("({0}, {1}) is {2} for {3}", x, y, QString::number(got, 16).toStdString(),
                                   QString::number(expected, 16).toStdString());
            }
        EXPECT_EQ(wrong, 0) << name << ": the first of them " << first;
    }
}

TEST_F(Pictures, EmojiAreDrawnInColourAndTakeTheRoomOfLetters) {
    Make(R"(Label { font: Theme.story; fontSize: 80; color: "white"; text: "😀 ❤️" })");
    driver.Shot(temp / "shot.png");
    const QImage shot(QString::fromStdString(temp / "shot.png"));
    // White letters have no saturation, so only the emoji can add to this count.
    int coloured = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            coloured += shot.pixelColor(x, y).hsvSaturation() > 150 && shot.pixelColor(x, y).value() > 150;
    EXPECT_GT(coloured, 1000);

    // Gives the number of lines and the laid-out height, the two things that a taller emoji font
    // would change. The label is hidden afterwards so that labels do not pile up.
    const auto laidOut = [&](const std::string& text) {
        const SceneObject label = Make(R"(Label { y: 200; width: 500; font: Theme.story; lineHeight: 1.48 })");
        label.As<Text>().SetText(text);
        driver.RunFrame();
        label.SetActive(false);
        return std::pair{label.As<Text>().Measure(text).LineCount, label.Size().y};
    };
    // The flag is made of two code points and the heart of a symbol and a variation selector, so
    // sequences are covered as well as single emoji.
    EXPECT_EQ(laidOut("one line\nand another\nand a last"),
              laidOut("one 😀 line\nand 🇬🇧 another\nand ❤️ a last"));
    const SceneObject fitted = Make(R"(Label { width: 300; height: 130; minimumSize: 20; font: Theme.story })");
    const std::string text = "The lamp 🌊 blinked ✨ twice, and the fog 🌫️ rolled in 🚢";
    fitted.As<Text>().SetText(text);
    driver.RunFrame();
    // The size must go down for the text to fit the box, with the emoji measured as part of it. If
    // they were measured too small, the text would be cut, which the next check would report.
    EXPECT_LT(fitted.As<Text>().Measure(text).BestFitSize, 40);
    EXPECT_THAT(driver.Look().CutTexts, testing::IsEmpty());
}

// A window that is off may have its pictures painted ahead of showing. Each shows as it looks when the window comes on,
// and what was painted is let go, with the decoded pictures, when memory runs short.
TEST_F(Pictures, PaintedAheadShowTheirLastLookAndAreReleasedWithTheDecodedOnes) {
    // Each sprite has an entry name of its own, by which the listener's records tell them apart.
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
    // Paints the hidden window ahead, gives that time to finish, and only then makes the change.
    // The record is cleared between the two, so it holds just what was decoded in a frame from the
    // change on. The window is off again at the end, ready for the next call.
    const auto showAfter = [&](const std::function<void()>& change) {
        PaintAhead(window);
        driver.Wait(1);
        drawnInTheFrame.clear();
        change();
        window.SetEnabled(true);
        driver.Shot(temp / "shot.png");
        window.SetEnabled(false);
        driver.RunFrame();
        // The picture covers 200 by 200 pixels from the corner, so this point is well inside it.
        return QImage(QString::fromStdString(temp / "shot.png")).pixelColor(50, 50);
    };

    // Nothing changed since the painting ahead, so the frame that shows the window must not decode
    // anything.
    EXPECT_EQ(showAfter([] {}), Qt::red);
    EXPECT_THAT(drawnInTheFrame, testing::IsEmpty());
    // The red that was painted ahead is out of date by now and must not be shown.
    EXPECT_EQ(showAfter([&] { picture.SetSprite(sprite("blue.png", Qt::blue)); }), Qt::blue);
    // The release drops both the painted and the decoded blue, so the window has to decode it
    // again as it comes on. One record of it proves that the memory was really let go.
    EXPECT_EQ(showAfter([] { Application::ReleaseUnusedAssets(); }), Qt::blue);
    EXPECT_THAT(drawnInTheFrame, testing::ElementsAre("blue.png"));
    // The listener refers to the local list, so it must be gone before the test returns.
    SpriteDecoder::SetListener(nullptr);
    driver.AfterFrame = nullptr;
}

// A window made ready under a full-screen layer, as the story under its preloader, has its pictures decoded and painted
// on quiet frames, not in the frame that sets them, and shows them as soon as the layer goes.
TEST_F(Pictures, WhatAFullScreenLayerHidesIsPaintedOnAQuietFrame) {
    driver.AfterFrame = [this] { driver.Draw(); };
    std::vector<std::string> decodedInTheFrame;
    SpriteDecoder::SetListener([&](const Sprite& shown, bool ahead) {
        if (!ahead)
            decodedInTheFrame.push_back(shown.Entry());
    });
    const auto window = Make("CanvasLayer { order: 1; Picture { width: 400; height: 400 } }").As<Canvas>();
    const auto cover = Make("CanvasLayer { order: 2; Panel { anchors.fill: parent; color: 'black' } }").As<Canvas>();
    QImage red(100, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Lets both layers be laid out first, so that the window is known to be covered when its
    // picture is set.
    driver.RunFrame();

    window.Children().at(0).As<Image>().SetSprite(SpriteOf(red));
    // This is the frame that sets the picture. Decoding it here would hold up a frame for
    // something nobody can see.
    driver.RunFrame();
    EXPECT_THAT(decodedInTheFrame, testing::IsEmpty());
    // Quiet frames in which the hidden picture is decoded and painted ahead.
    driver.Wait(1);
    cover.SetEnabled(false);
    driver.Shot(temp / "shot.png");
    EXPECT_EQ(QImage(QString::fromStdString(temp / "shot.png")).pixelColor(50, 50), Qt::red);
    // Still empty after the cover has gone, so the shot above showed what was painted ahead.
    EXPECT_THAT(decodedInTheFrame, testing::IsEmpty());
    SpriteDecoder::SetListener(nullptr);
    driver.AfterFrame = nullptr;
}

// Panels of one look and size share what was painted; any difference of look paints its own.
TEST_F(Pictures, PanelsShareAPictureOnlyWhenTheyLookAlike) {
    const auto panels = Make(R"(Node {
        Panel { width: 200; height: 200; radius: 20; color: "red" }
        Panel { x: 250; width: 200; height: 200; radius: 20; color: "blue" }
        Panel { y: 250; width: 200; height: 200; radius: 20; color: "red"; endColor: "green" }
        Panel { x: 250; y: 250; width: 200; height: 200; radius: 20; color: "red" }
    })");
    driver.Shot(temp / "shot.png");
    const QImage shot(QString::fromStdString(temp / "shot.png"));
    // The window is 540 pixels wide for 1080 units, so the points below can be given in units.
    const qreal scale = 540.0 / 1080;
    const auto at = [&](int x, int y) { return shot.pixelColor(QPointF(x * scale, y * scale).toPoint()); };
    EXPECT_EQ(at(100, 100), Qt::red);
    EXPECT_EQ(at(350, 100), Qt::blue);
    // Near the foot of the third panel, 190 of its 200 units down, where its green of 128 has
    // reached about 121. Had it been given the first panel's plain red, there would be no green at
    // all.
    EXPECT_GT(at(100, 440).green(), 100);
    EXPECT_EQ(at(350, 350), Qt::red);
}

// A plain box of a gradient is painted as a strip and copied across. Its colours are those that the painter gives the
// same gradient in a box with round corners, away from the corners.
TEST_F(Pictures, APlainGradientHasThePaintersColours) {
    Make(R"(Node {
        Panel { x: 40; y: 40; width: 300; height: 1700; color: "#ff2050"; endColor: "#102080" }
        Panel { x: 380; y: 40; width: 300; height: 1700; radius: 40; color: "#ff2050"; endColor: "#102080" }
        Panel { x: 720; y: 40; width: 300; height: 820; horizontal: true; color: "#30c040"; endColor: "#e0e020" }
        Panel { x: 720; y: 900; width: 300; height: 820; radius: 40; horizontal: true; color: "#30c040"; endColor: "#e0e020" }
    })");
    driver.Shot(temp / "shot.png");
    const QImage shot(QString::fromStdString(temp / "shot.png"));
    // The plain box starts at pixel 20 and the rounded one at 190. The columns at 30, 75 and 120
    // of their 150 stay clear of the 20-pixel corners, so the colours must be equal without any
    // tolerance.
    for (int y = 60; y < 860; ++y)
        for (const int x : {30, 75, 120}) {
            ASSERT_EQ(shot.pixel(20 + x, y), shot.pixel(190 + x, y)) << x << ", " << y;
            // Compares the box's first column with one further in: the strip must have been copied
            // across unchanged.
            ASSERT_EQ(shot.pixel(20, y), shot.pixel(20 + x, y)) << x << ", " << y;
        }
    // The same check turned on its side. The plain box starts at row 20 and the rounded one at row
    // 450, so matching rows are 430 apart.
    for (int x = 370; x < 500; ++x)
        for (const int y : {250, 300, 350}) {
            ASSERT_EQ(shot.pixel(x, y), shot.pixel(x, y + 430)) << x << ", " << y;
            ASSERT_EQ(shot.pixel(x, 240), shot.pixel(x, y)) << x << ", " << y;
        }
}

// A list at rest has what a scroll would bring into view painted on quiet frames, so that the scroll's frames only
// show it.
TEST_F(Pictures, WhatAScrollBringsIntoViewIsPaintedWhileTheListRests) {
    driver.AfterFrame = [this] { driver.Draw(); };
    int paintedWhileScrolling = 0;
    const auto list = Make(R"(ScrollView {
        width: 1080; height: 1920
        Column {
            spacing: 60
            Repeater { model: 20; Panel { width: 1000; height: 500; radius: 30; color: "#553070"; shadow: 10 } }
        }
    })")
                          .As<ScrollView>();
    // Time at rest, in which the panels below the view can be painted ahead.
    driver.Wait(2);
    // Set only after the rest, so the painting done until now is not counted. From here on, only
    // painting that was not done ahead adds to the count.
    SetPaintListener([&](const std::string&, bool ahead) { paintedWhileScrolling += !ahead; });
    // Nearly a screen of the 9,280 units that it scrolls.
    for (int frame = 1; frame <= 20; ++frame) {
        // Position 1 is the top. Each frame moves down by a hundredth of the way, and the last
        // stands at 0.8.
        list.SetVerticalNormalizedPosition(1 - 0.2f * frame / 20);
        driver.RunFrame();
    }
    EXPECT_EQ(paintedWhileScrolling, 0);
    // Makes sure that the list really moved, since a list that stood still would paint nothing
    // either.
    EXPECT_GT(list.Offset(), 1800);
    SetPaintListener(nullptr);
    driver.AfterFrame = nullptr;
}

/// A window of either size that the benchmark plays at.
class PicturesAtSize : public RuntimeTest, public testing::WithParamInterface<QSize> {
protected:
    PicturesAtSize() : RuntimeTest(GetParam().width(), GetParam().height()) {}
};

// A picture with round corners, whose middle hides what lies under it, is drawn as its whole rounded picture would
// be, at a whole or a fractional place and at a scale, as a cover that sinks under the finger.
TEST_P(PicturesAtSize, ARoundedPictureLooksAsItsWholePicture) {
    std::mt19937 random(3);
    // Noise makes neighbouring pixels differ, so a shift by one pixel or another way of smoothing
    // shows up at once.
    QImage noise(300, 420, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random() | 0xff000000);
    const Sprite sprite = SpriteOf(noise);
    // Pixels to a unit: 0.5 in the smaller window and 1 in the larger.
    const qreal density = GetParam().width() / 1080.0;
    const QSize pixels = (QSizeF(300, 420) * density).toSize();
    const qreal radius = 24 * density;
    QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        // The reference is the whole picture painted once, middle and corners together. Its
        // painter ends with this block, before the image is read.
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        // The default pen would draw an outline around the picture.
        painter.setPen(Qt::NoPen);
        painter.setBrush(SpriteDecoder::Decode(sprite, pixels));
        painter.drawRoundedRect(whole.rect(), radius, radius);
    }
    const auto expected = [&](QPointF place, qreal scale) {
        QImage picture(GetParam(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaled about the middle.
        painter.scale(density, density);
        // Keeps the middle, 150 by 210 units into the picture, in place: at a scale of 0.96 the
        // corner moves in by 6 and 8.4 units.
        painter.translate(place + QPointF(150, 210) * (1 - scale));
        painter.scale(scale, scale);
        painter.drawImage(QRectF(0, 0, 300, 420), whole);
        return picture;
    };
    // The scales that it is shown at in turn; it is painted at the first.
    const struct {
        QPointF place;
        std::vector<float> scales;
    } cases[] = {
        {{100, 200}, {1, 0.96f, 1}}, {{100.5, 201.25}, {1}}, {{99.3, 200.7}, {1, 0.96f}}, {{100, 200}, {0.9f, 1}}};
    // In the smaller window 100.5 units is 50.25 pixels, so places between pixels are covered as
    // well as whole ones.
    for (const auto& [place, scales] : cases) {
        const SceneObject picture =
            Make(Format("Picture {{ x: {0}; y: {1}; width: 300; height: 420; fill: Picture.Crop; radius: 24 }}",
                        place.x(), place.y()));
        picture.As<Image>().SetSprite(sprite);
        // The picture stays the same object through its scales, so a later scale may be drawn from
        // what was painted at the first and must still match.
        for (const float scale : scales) {
            picture.SetScale(scale);
            driver.Shot(temp / "shot.png");
            // Both images are brought to one format without alpha, so that whole pixels can be
            // compared for equality.
            const QImage shot = QImage(QString::fromStdString(temp / "shot.png")).convertToFormat(QImage::Format_RGB32);
            const QImage wanted = expected(place, scale);
            int wrong = 0;
            QPoint first;
            // No tolerance here: one differing pixel fails, and the first is named to show whether
            // it lies at a corner, an edge or in the middle.
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixel(x, y) != wanted.pixel(x, y) && wrong++ == 0)
                        first = {x, y};
            EXPECT_EQ(wrong, 0) << "at " << place.x() << ", " << place.y() << " scaled " << scale << ", the first at "
                                << first.x() << ", " << first.y();
        }
        picture.SetActive(false);
    }
}

// Runs the test once for each window size, under names such as 540x960.
INSTANTIATE_TEST_SUITE_P(BothSizes, PicturesAtSize, testing::Values(QSize(540, 960), QSize(1080, 1920)),
                         [](const auto& size) { return Format("{0}x{1}", size.param.width(), size.param.height()); });

} // namespace
} // namespace Fablekit
