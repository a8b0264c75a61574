/*
 * Implements the widget handles as thin calls on the Qt Quick items behind them. Plain properties
 * and signals are reached by name through `State()`, and what needs a certain item class goes
 * through `ItemOf`. Work on a whole subtree, such as painting ahead or finding labels, shares
 * `VisitTree`. `ComingPictures` first gathers sprites with their pixel sizes through its `Add`
 * methods and then passes them to the decoder in one `Expect`.
 */
#include "Platform/Ui/Widgets.h"

#include "Platform/Quick/AnimatorItem.h"
#include "Platform/Quick/AudioItem.h"
#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/EffectItem.h"
#include "Platform/Quick/LabelItem.h"
#include "Platform/Quick/PictureItem.h"
#include "Platform/Quick/RasterItem.h"
#include "Platform/Quick/RichText.h"
#include "Platform/Quick/SpriteDecoder.h"
#include "Platform/Quick/Stage.h"

namespace Fablekit {
namespace {

// Throws when the item behind the handle is of another class, so callers can use the reference
// without a check.
template <class Item> Item& ItemOf(const SceneObject& object) {
    if (auto* item = qobject_cast<Item*>(&object.State().Item()))
        return *item;
    throw TemplateError(object.State().Describe() + " is not a " + TypeName<Item>());
}

// Goes depth first, each item before its children.
void VisitTree(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
    visit(item);
    for (QQuickItem* child : ObjectState::ChildrenOf(item))
        VisitTree(*child, visit);
}

// The distance that the content can travel: 600 for content of 1000 in a view of 400, and 0 when
// all of it fits.
float ScrollRange(const ScrollView& view) { return std::max(0.0f, view.Number("contentHeight") - view.Size().y); }

} // namespace

Color Graphic::GetColor() const {
    Color color = FromQt(State().Get("color").value<QColor>());
    // Opacity is kept on the object and not in the colour property, so the alpha is taken from
    // there.
    color.a = Alpha();
    return color;
}

void Graphic::SetColor(Color color) const {
    // Moves the alpha to the object and leaves the colour opaque. Kept in both, an alpha of 0.5
    // would be applied twice and show as 0.25.
    SetAlpha(std::exchange(color.a, 1));
    State().Set("color", ToQt(color));
}

Sprite Image::GetSprite() const { return ItemOf<PictureItem>(*this).CurrentSprite(); }
void Image::SetSprite(const Sprite& sprite) const { ItemOf<PictureItem>(*this).SetSprite(sprite); }

void ComingPictures::Add(const Image& picture, const Sprite& sprite) {
    if (picture)
        Add(ItemOf<PictureItem>(picture), sprite);
}

void ComingPictures::AddBuiltIn(const SceneObject& root) {
    if (!root)
        return;
    VisitTree(root.State().Item(), [this](QQuickItem& item) {
        const auto* picture = qobject_cast<PictureItem*>(&item);
        const Sprite sprite = picture ? picture->CurrentSprite() : Sprite();
        // Sprites from other stores are passed over.
        if (sprite && sprite.Store() == BuiltInResources::Store())
            Add(*picture, sprite);
    });
}

// Gathers the pictures that come into the painter's reach while `root` slides in from either side.
void ComingPictures::AddSlidingIn(const SceneObject& root, float slide) {
    if (!root)
        return;
    QQuickItem& screen = Stage::Root();
    // Items are measured where `root` lies now, so the area is shifted along with it. With a
    // screen 1000 wide, a reach of 100, a slide of 300 and `root` at 1000, the area runs from -400
    // to 1400 and is moved to 600 to 2400.
    const QSizeF reach = screen.size() * RasterItem::AheadReach;
    // What the painter reaches, seen from where `root` now lies, on the way from either side to its place.
    const QRectF reached = QRectF(QPointF(), screen.size())
                               .adjusted(-reach.width() - slide, -reach.height(), reach.width() + slide, reach.height())
                               .translated(root.AnchoredPosition().x, 0);
    VisitTree(root.State().Item(), [&](QQuickItem& item) {
        const auto* picture = qobject_cast<PictureItem*>(&item);
        // Mapping to the screen makes pictures at any depth comparable. A picture without size
        // intersects nothing and is left out.
        if (picture && picture->mapRectToItem(&screen, QRectF(QPointF(), picture->size())).intersects(reached))
            Add(*picture, picture->CurrentSprite());
    });
}

void ComingPictures::Add(const PictureItem& picture, const Sprite& sprite) {
    if (!sprite)
        return;
    // The size is taken now, so a later resize of the item does not alter what is expected.
    const QSize pixels = picture.DecodingSize(sprite);
    _pictures.push_back({sprite, pixels.width(), pixels.height()});
}

// The gathered list is kept, so a second call announces the same pictures again along with any
// added since.
void ComingPictures::Expect() const {
    std::vector<std::pair<Sprite, QSize>> pictures;
    for (const Picture& picture : _pictures)
        pictures.emplace_back(picture.Sprite, QSize(picture.Width, picture.Height));
    SpriteDecoder::Expect(pictures);
}

void PaintAhead(const SceneObject& root) {
    if (!root)
        return;
    // Out of the window nothing is laid out before it is drawn, and a row that fits its content would be painted at
    // the size that it had when last shown.
    root.RebuildLayout();
    VisitTree(root.State().Item(), [](QQuickItem& item) {
        // Items of other classes are not painted, but their children are still visited.
        if (auto* raster = qobject_cast<RasterItem*>(&item))
            raster->PaintAhead();
    });
}

// An empty function removes the listener.
void SetPaintListener(std::function<void(const std::string& place, bool ahead)> listener) {
    if (!listener)
        return RasterItem::SetListener(nullptr);
    RasterItem::SetListener([listener = std::move(listener)](const RasterItem& painted, bool ahead) {
        QStringList place;
        // Builds the path from the painted item up to its topmost parent. The cut at "_QML" drops
        // the suffix that the QML engine adds to class names: Label_QMLTYPE_7 named title, 200 by
        // 50, begins the path as "Label:title 200x50".
        for (const QQuickItem* item = &painted; item; item = item->parentItem())
            place << QString(item->metaObject()->className()).section("_QML", 0, 0) + ":" + item->objectName();
        place.front() += QString(" %1x%2").arg(painted.width()).arg(painted.height());
        listener(place.join(" < ").toStdString(), ahead);
    });
}

void Image::SetNativeSize() const {
    // Without a sprite the size stays as it is.
    if (const Sprite sprite = GetSprite())
        SetSize(sprite.Size());
}

std::string Text::Escape(const std::string& text) {
    // Puts the escape character behind every less-than sign and leaves the rest alone. Escaping a
    // text twice would put in a second one, so do it once.
    return ToQt(text).replace("<", QString("<") + QChar(RichText::Escape)).toStdString();
}

std::vector<Text> Text::FindKeyed(const SceneObject& root) {
    std::vector<Text> found;
    VisitTree(root.State().Item(), [&found](QQuickItem& item) {
        // A label without the property yields an empty string and is skipped, like one whose key
        // is empty.
        if (qobject_cast<LabelItem*>(&item) && !item.property("textKey").toString().isEmpty())
            found.push_back(ObjectState::HandleOf(&item).As<Text>());
    });
    return found;
}

Text::Metrics Text::Measure(const std::string& text) const {
    const LabelItem::Setting setting = ItemOf<LabelItem>(*this).Set(ToQt(text), CountedRows);
    const QString plain = setting.layout->text();
    // Counts Unicode code points. A `QString` holds UTF-16 units, in which many emoji take two.
    const auto count = [](const QString& part) { return static_cast<int>(part.toUcs4().size()); };
    return {setting.layout->lineCount(), static_cast<int>(setting.characters),
            count(plain.left(setting.shownCharacters)), setting.fontSize};
}

void Button::AddListener(Action onClick) const { State().Listen("clicked()", std::move(onClick)); }
void Button::RemoveAllListeners() const { State().StopListening("clicked()"); }
void Button::OnPointerDown(Action listener) const { State().Listen("pointerDown()", std::move(listener)); }
void Button::OnPointerUp(Action listener) const { State().Listen("pointerUp()", std::move(listener)); }

// Replaces all click listeners, including those from `AddListener`. Without the removal every call
// would add one more.
void Button::SetListener(Action onClick) const {
    RemoveAllListeners();
    AddListener(std::move(onClick));
}

void Toggle::OnValueChanged(std::function<void(bool)> listener) const {
    // The signal brings no value, so the listener gets the state read back from the item. The
    // handle is captured by copy because this one may be gone by then.
    State().Listen("checkedChanged()", [self = *this, listener] { listener(self.IsOn()); });
}

// Keeps the value between 0 and the maximum: with a maximum of 5, 7 becomes 5 and -1 becomes 0. A
// NaN fails the comparison and becomes 0 too.
void Slider::SetValue(float value) const { SetNumber("value", value > 0 ? std::min(value, MaxValue()) : 0); }

void Slider::OnMoved(std::function<void(float)> listener) const {
    State().Listen("moved()", [self = *this, listener] { listener(self.Value()); });
}

SceneObject ScrollView::Content() const { return ObjectState::HandleOf(State().Get("body").value<QQuickItem*>()); }

// 1 is the top and 0 the bottom. With a range of 600, a `contentY` of 150 gives 0.75. Content that
// fits counts as being at the top, which avoids dividing by zero.
float ScrollView::VerticalNormalizedPosition() const {
    return ScrollRange(*this) > 0 ? 1 - Number("contentY") / ScrollRange(*this) : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) const {
    // The range depends on the content's height, so rows added just before must be laid out first.
    RebuildLayout();
    SetNumber("contentY", (1 - Clamp01(position)) * ScrollRange(*this));
}

void ScrollView::OnScrolled(Action listener) const {
    // The axis is chosen when the listener is added; a later change of direction is not followed.
    State().Listen(ScrollsHorizontally() ? "contentXChanged()" : "contentYChanged()", std::move(listener));
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
    QStringList texts;
    for (const std::string& option : options)
        texts << ToQt(option);
    State().Set("options", texts);
}

void Dropdown::OnChosen(std::function<void(int)> listener) const {
    State().Listen("chosen()", [self = *this, listener] { listener(self.Value()); });
}

void Animator::Play(const std::string& state) const { ItemOf<AnimatorItem>(*this).Play(ToQt(state), false); }
void Animator::PlayFromStart(const std::string& state) const { ItemOf<AnimatorItem>(*this).Play(ToQt(state), true); }
bool Animator::HasState(const std::string& state) const { return ItemOf<AnimatorItem>(*this).HasState(ToQt(state)); }
std::string Animator::CurrentState() const { return ItemOf<AnimatorItem>(*this).CurrentState().toStdString(); }
void Animator::SetTrigger(const std::string& trigger) const { ItemOf<AnimatorItem>(*this).SetTrigger(ToQt(trigger)); }
void Animator::ResetTrigger(const std::string& trigger) const {
    ItemOf<AnimatorItem>(*this).ResetTrigger(ToQt(trigger));
}

void Effect::Play() const { ItemOf<EffectItem>(*this).play(); }

// Holds one listener at a time, so setting another replaces the earlier one.
void Effect::SetOnEnd(Action onEnd) const {
    State().StopListening("ended()");
    State().Listen("ended()", std::move(onEnd));
}

// The audio calls look their item up anew each time, so they throw on a handle whose item is not
// an `AudioItem`.
AudioClip AudioSource::Clip() const { return ItemOf<AudioItem>(*this).CurrentClip(); }
void AudioSource::SetClip(const AudioClip& clip) const { ItemOf<AudioItem>(*this).SetClip(clip); }
void AudioSource::Play() const { ItemOf<AudioItem>(*this).Play(); }
void AudioSource::Pause() const { ItemOf<AudioItem>(*this).Pause(); }
void AudioSource::Stop() const { ItemOf<AudioItem>(*this).Stop(); }
float AudioSource::Time() const { return static_cast<float>(ItemOf<AudioItem>(*this).Time()); }
void AudioSource::SetTime(float seconds) const { ItemOf<AudioItem>(*this).Seek(seconds); }

} // namespace Fablekit
