/*
 * Plays through a story by polling the screen and tapping what leads on. Everything that waits
 * goes through Watch, which looks at short intervals until a goal holds or the time limit throws.
 * Await passes it an idle callback, while ReadUntil passes GoOn, which reports the resting screen
 * and then acts on it. Looking, waiting, tapping and typing are virtual, so the same logic works
 * over any way of reaching the app.
 */
#include "drive/StoryReader.h"

#include "Platform/Base/Strings.h"

#include <algorithm>

namespace Fablekit {
namespace {

// Seconds between two looks, and so also how long a screen must stay unchanged to count as
// resting.
constexpr double Glance = 0.2;
/// A screen with a clock or a pulsing button never comes to rest.
constexpr double Patience = 4;
constexpr double LineAppears = 2;
// How many backspaces are typed to empty the name field before the hero's name goes in.
constexpr int LongestDefaultName = 30;

/// How the controls that lead on from a popup, a picture or the wardrobe are named, the most fitting first.
constexpr const char* WaysOn[] = {"_confirm", "_continue", "_ok", "_claim", "_skip", "_close", "story_tap"};

// The result points into the given screen and is valid only as long as that screen is.
const Driver::Control* Find(const Driver::Screen& screen, const std::string& name) {
    const auto found = std::ranges::find(screen.Controls, name, &Driver::Control::Name);
    return found == screen.Controls.end() ? nullptr : &*found;
}

const Driver::Control* FindWayOn(const Driver::Screen& screen, int answer) {
    // Counts down to the nearest answer on offer: with Answer 2 and only option_0 and option_1
    // shown, option_1 is taken.
    for (; answer >= 0; --answer)
        if (const auto* option = Find(screen, Format("option_{0}", answer)))
            return option;
    // The endings form the outer loop, so their order decides and not that of the controls: a
    // "_confirm" wins over a "_close" that is listed before it.
    for (const char* ending : WaysOn)
        for (const Driver::Control& control : screen.Controls)
            if (control.Name.ends_with(ending))
                return &control;
    return nullptr;
}

// Ignores the texts of controls, but a control that moves by one pixel makes the screens differ.
bool LookAlike(const Driver::Screen& one, const Driver::Screen& other) {
    return one.Texts == other.Texts && std::ranges::equal(one.Controls, other.Controls, [](auto& left, auto& right) {
               return left.Name == right.Name && left.X == right.X && left.Y == right.Y;
           });
}

std::string Describe(const Driver::Screen& screen) {
    std::string text = "texts: " + Strings::Join(screen.Texts, " | ") + "\ncontrols:";
    for (const Driver::Control& control : screen.Controls)
        text += " " + control.Name;
    return text;
}

} // namespace

StoryReader::Goal StoryReader::TextShows(const std::string& part) {
    // The text is captured by copy, because the goal is used after this call has returned.
    return [part](const Driver::Screen& screen) {
        return std::ranges::any_of(screen.Texts, [&](const auto& text) { return Strings::Contains(text, part); });
    };
}

StoryReader::Goal StoryReader::ControlShows(const std::string& name) {
    return [name](const Driver::Screen& screen) { return Find(screen, name) != nullptr; };
}

void StoryReader::Await(const Goal& goal, double limit) {
    Watch(goal, limit, [](const Driver::Screen&) {});
}

void StoryReader::Tap(const std::string& name) {
    std::optional<Driver::Control> seen;
    Await([&](const Driver::Screen& screen) {
        const auto* now = Find(screen, name);
        // Keeps the newest sighting and compares it with the one before. A look without the
        // control clears it, so two sightings in a row are needed.
        const auto last = std::exchange(seen, now ? std::optional(*now) : std::nullopt);
        // A shift of up to 2 pixels, both axes added, counts as rest: from 100,200 to 101,201
        // passes, to 102,201 does not.
        return now && last && std::abs(now->X - last->X) + std::abs(now->Y - last->Y) <= 2;
    });
    // Filled for certain, as Await returns only once the goal held, and it holds the latest
    // position.
    TapAt(seen->X, seen->Y);
}

void StoryReader::AcceptConsent() {
    Tap("consent_toggle");
    Tap("consent_send");
}

void StoryReader::AwaitStory() {
    Await([](const Driver::Screen& screen) { return Find(screen, "story_tap") || Find(screen, "input"); });
    Wait(LineAppears);
}

void StoryReader::ReadUntil(const Goal& goal, double limit) {
    Watch(goal, limit, [this](const Driver::Screen& screen) { GoOn(screen); });
}

void StoryReader::Watch(const Goal& goal, double limit, const std::function<void(const Driver::Screen&)>& onRest) {
    std::optional<Driver::Screen> last;
    for (double waited = 0, restless = 0;; waited += Glance, restless += Glance) {
        const Driver::Screen screen = Look();
        // The goal comes before the limit and before onRest, so a goal met on the last look still
        // counts and its screen is never tapped away.
        if (goal(screen))
            return;
        if (waited >= limit)
            throw std::runtime_error("The reader waited in vain\n" + Describe(screen));
        // Either two looks in a row are alike or patience has run out, so a screen that never
        // stops moving is still acted on.
        if (restless >= Patience || (last && LookAlike(*last, screen))) {
            onRest(screen);
            // After a tap the old screen proves nothing. The next look only fills this again, so
            // at least two glances, 0.4 seconds, lie between two calls of onRest.
            last.reset();
            restless = 0;
        } else {
            last = screen;
        }
        Wait(Glance);
    }
}

void StoryReader::GoOn(const Driver::Screen& screen) {
    if (OnPage)
        OnPage(screen);
    // The name input goes before the other ways on, since a tap on its confirm button alone would
    // leave the name untyped.
    if (const auto* input = Find(screen, "input")) {
        TapAt(input->X, input->Y);
        Type(std::string(LongestDefaultName, '\b') + HeroName);
        // Waits for the button with its own limit, and that time is not counted in the Watch that
        // called here.
        Tap("name_confirm");
    } else if (const auto* control = FindWayOn(screen, Answer)) {
        // When nothing leads on, no tap is made and Watch keeps looking until its limit.
        TapAt(control->X, control->Y);
    }
}

} // namespace Fablekit
