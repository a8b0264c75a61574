#pragma once

// Handles on the toolkit's widgets. Each is a `SceneObject`: weak, cheap to copy, and filled by `Binder::Field`.

#include "Platform/Assets/Assets.h"
#include "Platform/Base/Event.h"
#include "Platform/Runtime/SceneObject.h"

namespace Fablekit {

class PictureItem;

/// A `CanvasLayer`. Off, it is not drawn and takes no input, but what is under it runs on.
class Canvas : public SceneObject {
public:
    using SceneObject::SceneObject;

    bool IsEnabled() const { return Flag("shown"); }
    void SetEnabled(bool enabled) const { SetFlag("shown", enabled); }
};

/// A `Panel`, `Picture` or `Label`.
class Graphic : public SceneObject {
public:
    using SceneObject::SceneObject;

    /// Its alpha is the object's.
    Color GetColor() const;
    void SetColor(Color color) const;
    bool IsEnabled() const { return Flag("drawn"); }
    void SetEnabled(bool enabled) const { SetFlag("drawn", enabled); }
};

/// A `Picture`. Without a sprite it shows nothing.
class Image : public Graphic {
public:
    using Graphic::Graphic;

    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite) const;
    void SetNativeSize() const;
    void SetGrey(bool grey) const { SetFlag("grey", grey); }
};

/// The pictures that are about to show. They are decoded one at a time on frames that change nothing on screen, so
/// that the frame that shows one need not decode it.
class ComingPictures {
public:
    /// The sprite, as this picture would show it now. An absent sprite or picture adds nothing.
    void Add(const Image& picture, const Sprite& sprite);
    /// Adds every picture within `root` that shows built-in art, at the size at which it would show now: an element's
    /// own art, which the template names, whether it shows at the moment or not.
    void AddBuiltIn(const SceneObject& root);
    /// Adds every picture within `root`, shown or not, that comes on screen or near it as `root` slides across by
    /// `slide` design units, from either side, to its place: a page that is off and slides in when its tab is tapped.
    void AddSlidingIn(const SceneObject& root, float slide);
    /// Makes these, nearest first, the pictures that are expected. Those that the last list held and this one leaves
    /// out are released.
    void Expect() const;

private:
    void Add(const PictureItem& picture, const Sprite& sprite);

    struct Picture {
        Fablekit::Sprite Sprite;
        int Width;
        int Height;
    };

    std::vector<Picture> _pictures;
};

/// Paints ahead, on frames that change nothing on screen, the graphics within `root` that would be seen once their
/// window, which is off, is on, so that the frame that shows it need not paint them.
void PaintAhead(const SceneObject& root);
/// Told of every graphic that paints its picture, named by the kinds and names of the items that hold it from itself
/// up ("Card:card < PopupCard: < …"), and whether it painted it ahead of showing.
void SetPaintListener(std::function<void(const std::string& place, bool ahead)> listener);

/// A `Label`.
class Text : public Graphic {
public:
    using Graphic::Graphic;

    /// Rows that are counted even where the box holds fewer, for a panel that grows with its text.
    static constexpr int CountedRows = 12;

    /// How a text would fall into the label's box as it is now.
    struct Metrics {
        /// Its lines, also those that the box cannot hold, counted up to `CountedRows` or the box's rows.
        int LineCount = 0;
        /// Both without markup.
        int Characters = 0;
        int VisibleCharacters = 0;
        int BestFitSize = 0;
    };

    /// Makes a text show as written wherever it is put, whatever tags it holds.
    static std::string Escape(const std::string& text);
    /// The labels at or below an object that have a `textKey`.
    static std::vector<Text> FindKeyed(const SceneObject& root);

    std::string GetText() const { return String("text"); }
    void SetText(const std::string& text) const { SetString("text", text); }
    std::string Key() const { return String("textKey"); }
    /// With a key, the label is among those that take their text from the table again.
    void SetKey(const std::string& key) const { SetString("textKey", key); }
    void SetFontSize(int size) const { SetNumber("fontSize", static_cast<float>(size)); }
    Metrics Measure(const std::string& text) const;
};

/// A `TapArea` or anything built on one. Its listeners live as long as it does and run in the order they were added.
class Button : public SceneObject {
public:
    using SceneObject::SceneObject;

    bool IsInteractable() const { return Flag("interactable"); }
    void SetInteractable(bool interactable) const { SetFlag("interactable", interactable); }

    void AddListener(Action onClick) const;
    void RemoveAllListeners() const;
    /// Makes this the only listener.
    void SetListener(Action onClick) const;
    void OnPointerDown(Action listener) const;
    void OnPointerUp(Action listener) const;
};

/// Anything with a `checked` property, such as a `Toggle`.
class Toggle : public Button {
public:
    using Button::Button;

    bool IsOn() const { return Flag("checked"); }
    void SetOn(bool on) const { SetFlag("checked", on); }
    void OnValueChanged(std::function<void(bool)> listener) const;
};

/// A `Slider` or a `ProgressBar`: a value from 0 to a maximum, which is 1 until it is set.
class Slider : public Button {
public:
    using Button::Button;

    float Value() const { return Number("value"); }
    void SetValue(float value) const;
    float MaxValue() const { return Number("maxValue"); }
    void SetMaxValue(float max) const { SetNumber("maxValue", max); }
    /// Only for the reader's own moves.
    void OnMoved(std::function<void(float)> listener) const;
};

class ScrollView : public SceneObject {
public:
    using SceneObject::SceneObject;

    /// What its template puts inside.
    SceneObject Content() const;
    bool ScrollsHorizontally() const { return Flag("horizontal"); }
    bool ScrollsVertically() const { return !ScrollsHorizontally(); }
    /// How far the content has moved, in units.
    float Offset() const { return Number(ScrollsHorizontally() ? "contentX" : "contentY"); }
    /// 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) const;
    void OnScrolled(Action listener) const;
};

class InputField : public SceneObject {
public:
    using SceneObject::SceneObject;

    std::string GetText() const { return String("text"); }
    void SetText(const std::string& text) const { SetString("text", text); }
    void SetPlaceholder(const std::string& text) const { SetString("placeholder", text); }
};

class Dropdown : public SceneObject {
public:
    using SceneObject::SceneObject;

    void SetOptions(const std::vector<std::string>& options) const;
    int Value() const { return static_cast<int>(Number("value")); }
    void SetValue(int index) const { SetNumber("value", static_cast<float>(index)); }
    /// Only for the reader's own choices.
    void OnChosen(std::function<void(int)> listener) const;
};

/// An `AspectFitter` or a `ContentFitter`, which size themselves while they are enabled.
class Fitter : public SceneObject {
public:
    using SceneObject::SceneObject;

    bool IsEnabled() const { return Flag("fitting"); }
    void SetEnabled(bool enabled) const { SetFlag("fitting", enabled); }
};

class AspectFitter : public Fitter {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth };

    using Fitter::Fitter;

    Mode GetMode() const { return static_cast<Mode>(Number("mode")); }
    void SetMode(Mode mode) const { SetNumber("mode", static_cast<float>(mode)); }
    /// Width to height.
    void SetRatio(float ratio) const { SetNumber("ratio", ratio); }
};

/// A `StateAnimator`. A state becomes current, and its first moment shows, inside the call that plays it; its events
/// come on later frames. A state that it lacks throws.
class Animator : public SceneObject {
public:
    using SceneObject::SceneObject;

    /// A state that is still playing just goes on.
    void Play(const std::string& state) const;
    void PlayFromStart(const std::string& state) const;
    bool HasState(const std::string& state) const;
    std::string CurrentState() const;
    bool IsInState(const std::string& state) const { return CurrentState() == state; }
    void SetTrigger(const std::string& trigger) const;
    void ResetTrigger(const std::string& trigger) const;
    void SetEnabled(bool enabled) const { SetFlag("running", enabled); }
};

/// An `Effect`, such as a `Burst`.
class Effect : public SceneObject {
public:
    using SceneObject::SceneObject;

    /// From its start.
    void Play() const;
    /// Clears it, with no end callback.
    void Stop() const { SetFlag("playing", false); }
    bool IsPlaying() const { return Flag("playing"); }
    /// Replaces the earlier callback.
    void SetOnEnd(Action onEnd) const;
};

/// An `AudioSource`. It stops when its object is deactivated.
class AudioSource : public SceneObject {
public:
    using SceneObject::SceneObject;

    AudioClip Clip() const;
    /// Stops what was playing.
    void SetClip(const AudioClip& clip) const;
    /// From where it was paused or set; from the start when it is playing already.
    void Play() const;
    void Pause() const;
    /// Goes back to the start, as the end of the clip does.
    void Stop() const;
    bool IsPlaying() const { return Flag("playing"); }
    float Time() const;
    void SetTime(float seconds) const;
    void SetLoop(bool loop) const { SetFlag("loop", loop); }
    bool IsMuted() const { return Flag("mute"); }
    void SetMute(bool mute) const { SetFlag("mute", mute); }
};

} // namespace Fablekit
