#include "Platform/Ui/Widgets.h"
#include "Support/RuntimeTest.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace Fablekit {
namespace {

class OnePicture final : public AssetStore {
public:
    explicit OnePicture(const QImage& image) {
        QBuffer encoded;
        image.save(&encoded, "PNG");
        _bytes = encoded.data().toStdString();
    }

    const std::string& Id() const override { return _entries.front(); }
    const std::vector<std::string>& Entries() const override { return _entries; }
    std::string Read(const std::string&) const override { return _bytes; }

private:
    std::string _bytes;
    std::vector<std::string> _entries{"picture.png"};
};

Sprite SpriteOf(const QImage& image) { return {std::make_shared<OnePicture>(image), "picture.png"}; }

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

} // namespace
} // namespace Fablekit
