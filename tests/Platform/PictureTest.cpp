#include "Platform/Ui/Widgets.h"
#include "Support/RuntimeTest.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace Fablekit {
namespace {

/// One picture of 400 by 400, clear but for a red square from (200, 100) to (300, 200).
class MostlyClearStore final : public AssetStore {
public:
    const std::string& Id() const override { return _entries.front(); }
    const std::vector<std::string>& Entries() const override { return _entries; }

    std::string Read(const std::string&) const override {
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(200, 100, 100, 100, Qt::red);
        QBuffer encoded;
        image.save(&encoded, "PNG");
        return encoded.data().toStdString();
    }

private:
    std::vector<std::string> _entries{"layer.png"};
};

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
    const Sprite sprite(std::make_shared<MostlyClearStore>(), "layer.png");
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

} // namespace
} // namespace Fablekit
