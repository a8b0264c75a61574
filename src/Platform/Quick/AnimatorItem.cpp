/*
 * Plays clips by writing their tracks' values into target properties once per Advance. Entering a
 * clip rewinds its tracks and shows time 0; each later Advance seeks the tracks, queues the cues
 * that are due, and then loops, moves on to the next clip or rests. Triggers are only remembered
 * until the next Advance. Queued cues carry the take they belong to, so an interruption silences
 * them.
 */
#include "Platform/Quick/AnimatorItem.h"

#include "Platform/Base/Log.h"
#include "Platform/Quick/Conversions.h"

#include <algorithm>

namespace Fablekit {
namespace {

constexpr double Tolerance = 1e-6;

} // namespace

void Track::Rewind() {
    _start = {};
    _finished = false;
}

void Track::ShowStart() const {
    if (from.isValid())
        Write(from);
}

void Track::Seek(double time) {
    if (_finished || time + Tolerance < at)
        return;
    // A track without duration finishes as soon as it begins, so the division by duration below is
    // never reached with zero.
    _finished = time + Tolerance >= at + duration;
    if (_finished)
        return Write(to);
    const QVariant present = target ? target->property(name.toUtf8()) : QVariant();
    // The start is taken once, when the track begins rather than when its clip is entered, and
    // holds until Rewind. From 10 to 20, at 1 for 2 seconds, time 2 gives progress 0.5 and, if
    // linear, the value 15.
    if (!_start.isValid())
        _start = from.isValid() ? from : present;
    const auto t = static_cast<float>(
        QEasingCurve(static_cast<QEasingCurve::Type>(ease)).valueForProgress((time - at) / duration));
    if (present.typeId() == QMetaType::QColor)
        Write(ToQt(Lerp(FromQt(_start.value<QColor>()), FromQt(to.value<QColor>()), t)));
    else
        Write(double{Lerp(_start.toFloat(), to.toFloat(), t)});
}

void Track::Write(const QVariant& value) const {
    const QByteArray property = name.toUtf8();
    if (!target || target->metaObject()->indexOfProperty(property) < 0)
        throw TemplateError("A track's target has no property " + name.toStdString());
    target->setProperty(property, value);
}

template <class Part> QList<Part*> Clip::All() const {
    QList<Part*> parts;
    for (QObject* object : _parts)
        if (auto* part = qobject_cast<Part*>(object))
            parts.append(part);
    // Stable, so parts with equal times keep their declared order; of two such tracks on one
    // property, the later one writes last.
    std::ranges::stable_sort(parts, {}, &Part::at);
    return parts;
}

double Clip::Length() const {
    double end = length;
    for (const Track* track : All<Track>())
        end = std::max(end, track->at + track->duration);
    for (const Cue* cue : All<Cue>())
        end = std::max(end, cue->at);
    return end;
}

void AnimatorItem::play(const QString& state) {
    Log::CatchFaults([&] { Play(state, true); });
}

void AnimatorItem::Play(const QString& state, bool restart) {
    Clip& clip = RequireClip(&Clip::name, state);
    // A clip that has come to rest does start again, even without restart.
    if (!restart && _current == &clip && !_resting)
        return;
    ++_take;
    Enter(clip);
}

void AnimatorItem::SetTrigger(const QString& trigger) { _triggered = &RequireClip(&Clip::trigger, trigger); }

void AnimatorItem::ResetTrigger(const QString& trigger) {
    if (_triggered == &RequireClip(&Clip::trigger, trigger))
        _triggered = nullptr;
}

void AnimatorItem::OnActivityChanged() {
    if (!isComponentComplete())
        return;
    if (!State().ActiveInHierarchy()) {
        ++_take;
        _current = _triggered = nullptr;
        _resting = true;
    } else if (!_current && !_initial.isEmpty()) {
        play(_initial);
    }
}

void AnimatorItem::Advance(double seconds) {
    if (!_running)
        return;
    if (_triggered)
        Play(std::exchange(_triggered, nullptr)->name, true);
    else if (!_current && !_initial.isEmpty())
        Play(_initial, true);
    // Only Enter clears _resting, after setting _current, so past this point there is a current
    // clip.
    if (_resting)
        return;

    Clip& clip = *_current;
    const double length = clip.Length();
    const double time = _time + seconds;
    SeekTo(std::min(time, length));
    // Writing a property can run template code that plays another state; the rest of this step
    // belongs to the old clip and must not touch the new one.
    if (_current != &clip)
        return;
    for (const QList<Cue*> cues = clip.All<Cue>();
         _cuesFired < cues.size() && cues[_cuesFired]->at <= time + Tolerance;)
        Queue([this, take = _take, cue = cues[_cuesFired++]] {
            if (take == _take)
                emit cue->fired();
        });
    if (time + Tolerance < length)
        return;
    _resting = true;
    if (clip.loop || !clip.next.isEmpty()) {
        Enter(clip.loop ? clip : RequireClip(&Clip::name, clip.next));
        // The overshoot carries over: at time 1.25 in a looping clip of length 1, the new round
        // starts at 0.25. Its cues up to there are queued by the next Advance.
        SeekTo(std::max(0.0, time - length));
    }
}

Clip* AnimatorItem::FindClip(QString Clip::*key, const QString& value) const {
    const auto clip = std::ranges::find(_clips, value, key);
    return clip == _clips.end() ? nullptr : *clip;
}

Clip& AnimatorItem::RequireClip(QString Clip::*key, const QString& value) const {
    if (Clip* clip = FindClip(key, value))
        return *clip;
    throw TemplateError(State().Describe() + " has no state or trigger \"" + value.toStdString() + "\"");
}

void AnimatorItem::Enter(Clip& clip) {
    _current = &clip;
    _cuesFired = 0;
    _resting = false;
    // Backwards, so that the earliest track of a property has the last word.
    const QList<Track*> tracks = clip.All<Track>();
    std::for_each(tracks.rbegin(), tracks.rend(), [](Track* track) {
        track->Rewind();
        track->ShowStart();
    });
    SeekTo(0);
}

void AnimatorItem::SeekTo(double time) {
    _time = time;
    for (Track* track : _current ? _current->All<Track>() : QList<Track*>())
        track->Seek(time);
}

} // namespace Fablekit
