#pragma once

#include "Platform/Quick/TickingItem.h"

#include <QEasingCurve>

namespace Fablekit {

/// `Track`: moves one property of `target` to `to`, from `at` seconds into its clip on. Without `from` it starts
/// where the property is; without `duration` it just sets the value, which then may be of any type.
class Track : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target)
    Q_PROPERTY(QString property MEMBER name)
    Q_PROPERTY(QVariant from MEMBER from)
    Q_PROPERTY(QVariant to MEMBER to)
    Q_PROPERTY(qreal at MEMBER at)
    Q_PROPERTY(qreal duration MEMBER duration)
    /// `Easing.OutCubic` and its kin; linear by default.
    Q_PROPERTY(int ease MEMBER ease)

public:
    void Rewind();
    void ShowStart() const;
    void Seek(double time);

    QObject* target = nullptr;
    QString name;
    QVariant from;
    QVariant to;
    qreal at = 0;
    qreal duration = 0;
    int ease = QEasingCurve::Linear;

private:
    void Write(const QVariant& value) const;

    QVariant _start;
    bool _finished = false;
};

/// `Cue`: an animation event, `at` seconds into its clip.
class Cue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal at MEMBER at)

public:
    qreal at = 0;

signals:
    void fired();
};

/// `Clip`: a named state of an animator, made of tracks and cues. It lasts until the last of them, or `length`.
class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "parts")
    Q_PROPERTY(QQmlListProperty<QObject> parts READ Parts)
    Q_PROPERTY(QString name MEMBER name)
    /// The state that follows; without one the animator rests at the clip's end.
    Q_PROPERTY(QString next MEMBER next)
    /// The trigger that leads here from any state.
    Q_PROPERTY(QString trigger MEMBER trigger)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(qreal length MEMBER length)

public:
    /// In the order of their times.
    template <class Part> QList<Part*> All() const;
    double Length() const;

    QString name;
    QString next;
    QString trigger;
    bool loop = false;
    qreal length = 0;

private:
    QQmlListProperty<QObject> Parts() { return {this, &_parts}; }

    QList<QObject*> _parts;
};

/// `StateAnimator`: plays one of its clips at a time. Deactivating it stops it; it starts again in its `initial` state,
/// unless a state was asked for meanwhile.
class AnimatorItem : public Fablekit::TickingItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(StateAnimator)
    Q_CLASSINFO("DefaultProperty", "clips")
    Q_PROPERTY(QQmlListProperty<Fablekit::Clip> clips READ Clips)
    Q_PROPERTY(QString initial MEMBER _initial)
    /// Off, its time stands still.
    Q_PROPERTY(bool running MEMBER _running NOTIFY runningChanged)

public:
    /// For a template's own flourishes.
    Q_INVOKABLE void play(const QString& state);

    /// Shows the state's first moment at once. Throws for a state it lacks.
    void Play(const QString& state, bool restart);
    void SetTrigger(const QString& trigger);
    void ResetTrigger(const QString& trigger);
    bool HasState(const QString& state) const { return FindClip(&Clip::name, state) != nullptr; }
    QString CurrentState() const { return _current ? _current->name : QString(); }

    void OnActivityChanged() override;

signals:
    void runningChanged();

protected:
    void Advance(double seconds) override;

private:
    QQmlListProperty<Clip> Clips() { return {this, &_clips}; }
    Clip* FindClip(QString Clip::*key, const QString& value) const;
    Clip& RequireClip(QString Clip::*key, const QString& value) const;
    void Enter(Clip& clip);
    void SeekTo(double time);

    QList<Clip*> _clips;
    QString _initial;
    bool _running = true;
    Clip* _current = nullptr;
    Clip* _triggered = nullptr;
    double _time = 0;
    int _cuesFired = 0;
    bool _resting = true;
    /// Counts the interruptions, each of which drops the events still queued.
    int _take = 0;
};

} // namespace Fablekit
