/*
 * Runs the life of components and the order of a frame. A fresh component is attached, bound,
 * woken and, if its object is active, enabled; RunFrame then injects newcomers and starts the
 * enabled ones before it updates them. The list `living` refers to components weakly, in waking
 * order, and the rounds of updates walk it, while the objects own the components. DestroyLater
 * collects objects in `doomed` until the end of a frame, whereas LoadScene destroys at once.
 */
#include "Platform/Runtime/World.h"

#include "Platform/Base/Log.h"
#include "Platform/Net/Transfers.h"
#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/NodeItem.h"
#include "Platform/Quick/RasterItem.h"
#include "Platform/Quick/SpriteDecoder.h"
#include "Platform/Quick/Stage.h"
#include "Platform/Quick/TickingItem.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Container.h"
#include "Platform/Runtime/Scenes.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Ui/Tween.h"

#include <algorithm>

namespace Fablekit {
namespace {

using Components = std::vector<std::shared_ptr<Component>>;

// Without it, rounding could leave the summed frame times a hair short of a fixed step and put
// that step off to the next frame.
constexpr double Tolerance = 1e-6;
/// How much of coming pictures a frame that changes nothing on screen may decode, in the pixels of their files: about
/// 10 ms of work, a row of covers, which a tab brings into view at once, and a reader may tap a few frames after the
/// library has settled. Counted in work rather than time, so that the same frames do the same on any machine.
constexpr qint64 QuietDecodingPixels = 1'200'000;

std::unordered_map<std::string, std::shared_ptr<Component> (*)()> componentTypes;
/// In the order in which they woke. Their objects own them.
std::vector<std::weak_ptr<Component>> living;
std::vector<SceneObject> kept;
std::vector<SceneObject> doomed;
SceneObject scene;
Container container;
// Time that has passed but has not yet filled a fixed step; it carries over from frame to frame.
double unsteppedTime = 0;
bool isPaused = false;

/// Children first.
void ForEachState(QQuickItem& item, const std::function<void(ObjectState&)>& visit) {
    for (QQuickItem* child : ObjectState::ChildrenOf(item))
        ForEachState(*child, visit);
    if (ObjectState* state = ObjectState::Find(item))
        visit(*state);
}

// The result shares ownership, so a component outlives the callback that runs on it, even if that
// callback changes its object's own list.
Components ComponentsUnder(const SceneObject& root) {
    Components found;
    ForEachState(root.State().Item(), [&](ObjectState& state) {
        found.insert(found.end(), state.components.begin(), state.components.end());
    });
    return found;
}

Routine LoadOnNextFrame(std::string name, std::shared_ptr<bool> done) {
    // The first wait leaves the frame of the call, the second lets the next frame's updates
    // finish, so the scene is not replaced in the middle of them. The flag is set before the load,
    // so whoever waits for it is not left waiting if the load throws.
    co_await NextFrame();
    co_await EndOfFrame();
    *done = true;
    World::LoadScene(name);
}

/// Spends some of `budget`; false when nothing was left to decode.
bool DecodeSomeExpected(qint64& budget) {
    bool decoded = false;
    // The budget is tested before each picture, so the last may overrun it: with 100 pixels left,
    // a picture of 500,000 is still decoded and the budget ends below zero.
    while (budget > 0)
        if (const qint64 pixels = SpriteDecoder::DecodeExpected(); pixels > 0) {
            budget -= pixels;
            decoded = true;
        } else {
            break;
        }
    return decoded;
}

/// A frame that changes nothing on screen has time for pictures that are about to show, or for a piece of work that
/// makes ready what is about to show, and then for the pictures that it named; or else for painting some ahead.
void UseQuietFrame() {
    qint64 budget = QuietDecodingPixels;
    if (DecodeSomeExpected(budget))
        return;
    // The budget is still whole here, because the call above decoded nothing.
    if (Routines::ResumeFirst(Wait::Phase::AtRest))
        DecodeSomeExpected(budget);
    else
        RasterItem::PaintSomeAhead();
}

} // namespace

void ComponentTypes::Add(const std::type_info& type, std::shared_ptr<Component> (*make)()) {
    componentTypes[TypeName(type)] = make;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The object is set by Attach, so a routine asked for in a component's constructor is refused
    // as well.
    if (_object && _object.ActiveInHierarchy())
        return Routines::Start(std::move(routine), this);
    Log::Warning("A routine was not started: its " + TypeName(typeid(*this)) + " is inactive");
    return {};
}

Scenes::Loading Scenes::LoadAsync(const std::string& name) {
    const Loading loading{std::make_shared<bool>(false)};
    Routines::Start(LoadOnNextFrame(name, loading.done));
    return loading;
}

SceneObject Scenes::Current() { return ObjectState::HandleOf(&World::SceneRoot()); }

// A snapshot that owns what it lists, so callers can run callbacks that add or destroy components
// while they walk it.
Components Scenes::AllComponents() {
    Components all;
    for (const auto& weak : living)
        if (auto component = weak.lock())
            all.push_back(std::move(component));
    return all;
}

void World::LoadScene(const std::string& name) {
    // The old root stays: what is kept still depends on its template's context.
    for (const SceneObject& object : Scenes::Current().Children())
        if (std::ranges::find(kept, object) == kept.end())
            DestroyNow(object);
    // While the new tree is made and woken, SceneRoot must not answer the old root. With `scene`
    // empty it falls back to the loose objects, which is where SceneObject::Create puts what an
    // Awake makes.
    scene = {};
    scene = Template("Scenes/" + name).Instantiate(ObjectState::HandleOf(&Stage::Root()));
    // All components install their bindings before any is injected, so injection does not depend
    // on their order. Awake has already run inside Instantiate and cannot count on injected
    // values.
    for (const auto& component : ComponentsUnder(scene))
        component->InstallBindings(container);
    InjectNewcomers();
}

QQuickItem& World::SceneRoot() {
    if (scene)
        return scene.State().Item();
    return Stage::LooseObjects();
}

void World::Wake(const SceneObject& root) {
    Components fresh;
    // Children come first, so the components of a button wake before those of the panel that holds
    // it. An unregistered name throws before any component of the tree is bound.
    ForEachState(root.State().Item(), [&](ObjectState& state) {
        const auto* node = qobject_cast<NodeItem*>(&state.Item());
        for (const QString& name : node ? node->ComponentNames() : QStringList()) {
            const auto type = componentTypes.find(name.toStdString());
            if (type == componentTypes.end())
                throw TemplateError(state.Describe() + ": no component is registered as " + name.toStdString());
            Attach(state.Handle(), fresh.emplace_back(type->second()));
        }
    });
    root.State().Refresh();
    BindAndWake(fresh);
}

void World::AddComponent(const SceneObject& object, const std::shared_ptr<Component>& component) {
    Attach(object, component);
    BindAndWake({component});
}

void World::Attach(const SceneObject& object, const std::shared_ptr<Component>& component) {
    // The handle back to the object is weak, so the object and its component do not keep each
    // other alive.
    component->_object = object;
    object.State().components.push_back(component);
}

// Works in three passes: all are bound before the first wakes, and all are awake before the first
// is enabled. So an Awake can use the bound fields of its neighbours, and an OnEnable can rely on
// their Awake having been called.
void World::BindAndWake(const Components& fresh) {
    for (const auto& component : fresh) {
        Binder binder(component->_object);
        component->Bind(binder);
    }
    for (const auto& component : fresh) {
        // Listed before its Awake, so that a component added inside that call comes after it in
        // the list.
        living.push_back(component);
        Log::CatchFaults([&] { component->Awake(); });
        component->_awake = true;
    }
    for (const auto& component : fresh)
        FollowActivity(*component);
}

void World::FollowActivity(Component& component) {
    const bool active = component._object.ActiveInHierarchy();
    if (!active)
        component.StopAllCoroutines();
    // Until Awake has been called, the test stops before the exchange and `_enabled` stays
    // untouched; the last pass of BindAndWake then catches up. After that, a callback runs only
    // when the activity has really changed.
    if (component._awake && std::exchange(component._enabled, active) != active)
        Log::CatchFaults([&] { active ? component.OnEnable() : component.OnDisable(); });
}

void World::Keep(const SceneObject& object) {
    // The ancestors are listed too, because LoadScene tests only the direct children of the
    // scene's root.
    for (SceneObject step = object; step; step = step.Parent())
        kept.push_back(step);
}

void World::DestroyLater(const SceneObject& object) { doomed.push_back(object); }

void World::DestroyNow(const SceneObject& object) {
    // An object may be doomed twice, or go along with its parent; the handle is then false and
    // there is nothing left to do.
    if (!object)
        return;
    object.SetActive(false);
    for (const auto& component : ComponentsUnder(object))
        Log::CatchFaults([&] { component->OnDestroy(); });
    delete &object.State().Item();
}

void World::InjectNewcomers() {
    // Walks by index and reads the size anew each time, because Inject may add components, which
    // can move the list's storage; those are then reached in the same round. The flag is set
    // before the call, so a component is not injected twice.
    for (size_t index = 0; index < living.size(); ++index)
        if (const auto component = living[index].lock(); component && !std::exchange(component->_injected, true))
            Log::CatchFaults([&] { component->Inject(container); });
}

void World::StartNewcomers() {
    // Expired entries are erased here, before the walks, since removing one during a walk by index
    // would shift the rest and skip a component.
    std::erase_if(living, [](const auto& weak) { return weak.expired(); });
    InjectNewcomers();
    // Walks a snapshot, so a component added by a Start waits for the next frame, where it is
    // injected before it starts.
    for (const auto& component : Scenes::AllComponents())
        if (component->_enabled && !std::exchange(component->_started, true))
            Log::CatchFaults([&] { component->Start(); });
}

void World::CallStarted(void (Component::*callback)()) {
    // A component added during this round has not started, so it is passed over until a later
    // frame.
    for (size_t index = 0; index < living.size(); ++index)
        if (const auto component = living[index].lock(); component && component->_enabled && component->_started)
            Log::CatchFaults([&] { (*component.*callback)(); });
}

void World::RunFrame(double seconds) {
    Clock::Advance(seconds);
    Transfers::Collect();
    StartNewcomers();
    // Runs as many whole steps as the time allows. Were a step 0.02 seconds, a frame of 0.05 would
    // run two and carry 0.01 over; a short frame may run none.
    for (unsteppedTime += seconds; unsteppedTime + Tolerance >= Clock::FixedDeltaTime;
         unsteppedTime -= Clock::FixedDeltaTime) {
        CallStarted(&Component::FixedUpdate);
        Routines::Resume(Wait::Phase::FixedStep);
    }
    CallStarted(&Component::Update);
    Routines::Resume(Wait::Phase::Frame);

    Stage::AdvanceQtAnimations();
    TickingItem::AdvanceAll(seconds);
    Tweens::AdvanceAll(seconds);
    TickingItem::DeliverEvents();

    // Comes after animations and tweens have advanced, so these routines see where the frame has
    // left things.
    Routines::Resume(Wait::Phase::EndOfFrame);
    // The exchange empties the list before the walk, so an OnDestroy may doom further objects
    // without disturbing it; the outer loop takes those in the same frame.
    while (!doomed.empty())
        for (const SceneObject& object : std::exchange(doomed, {}))
            DestroyNow(object);
    Stage::ForgetPointerEvents();
    Preferences::Save();
    if (Stage::IsAtRest())
        UseQuietFrame();
}

void World::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused)
        return;
    TickingItem::PauseAll(paused);
    for (const auto& component : Scenes::AllComponents())
        if (component->_enabled && component->_started)
            Log::CatchFaults([&] { component->OnApplicationPause(paused); });
    // Saved after the callbacks, so that preferences they set on pausing are included.
    Preferences::Save();
}

bool World::IsPaused() { return isPaused; }

void World::Shutdown() {
    Routines::Shutdown();
    Tweens::Shutdown();
    container = {};
}

} // namespace Fablekit
