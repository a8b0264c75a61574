/*
 * Plays the app by dice and checks at intervals that it is not stuck. ReadAtRandom waits for a
 * control before each step, then lets Act make one random gesture or, at every twentieth step, has
 * ExpectWayOn look for progress. The rolls come from the sitting's seeded dice, and the gestures
 * go through its commands, so they end up in its script.
 */
#include "Support/RandomReader.h"

namespace Fablekit {
namespace {

/// Seconds of game time in which the app must offer, and take, a way on.
constexpr double Patience = 15;
constexpr int StepsBetweenChecks = 20;

/// What a screen shows, but for its clocks and counters.
std::string Gist(const Driver::Screen& screen, bool withControls) {
    std::string gist = Strings::Join(screen.Texts, "|");
    // "3:05" and "3:04" both become ":". Control names are added afterwards and keep their digits,
    // so "option_0" and "option_1" still differ.
    std::erase_if(gist, [](unsigned char letter) { return std::isdigit(letter); });
    if (withControls)
        for (const Driver::Control& control : screen.Controls)
            gist += control.Name;
    return gist;
}

// The screen must have a control, as Pick cannot choose from an empty list; AwaitControls sees to
// that.
void Act(Sitting& app, const Driver::Screen& screen) {
    const auto anywhere = [&] {
        // Rolled in a statement of its own: the order in which arguments are evaluated is not
        // fixed, and a seed should give the same spot everywhere.
        const int x = app.Roll(540);
        return Format("{0} {1}", x, app.Roll(960));
    };
    const auto pause = [&](const std::vector<double>& lengths) { app.Send(Format("wait {0}", app.Pick(lengths))); };
    const Driver::Control any = app.Pick(screen.Controls);
    const Driver::Control* onward = Sitting::FindWay(screen, {Format("option_{0}", app.Roll(3)), "story_tap"});
    const std::string spot = Format("{0} {1}", any.X, any.Y);

    // A story's answer or scene is taken 80 times in 100. Otherwise a second roll picks the
    // gesture by ranges: 75, say, lies between 74 and 79 and taps anywhere.
    if (onward && app.Roll(100) < 80) {
        app.Tap(*onward);
    } else if (const int roll = app.Roll(100); roll < 62) {
        app.Tap(any);
    } else if (roll < 74) {
        app.Tap(any);
        app.Tap(app.Roll(2) ? any : app.Pick(screen.Controls));
    } else if (roll < 79) {
        app.Send("tap " + anywhere());
    } else if (roll < 84) {
        app.Send("press " + spot);
        pause({0.3, 1.3});
        app.Send("release " + (app.Roll(4) ? spot : anywhere()));
    } else if (roll < 90) {
        app.Send("drag " + spot + " " + anywhere());
    } else if (roll < 94) {
        app.Tap(any);
        app.Send("type " +
                 app.Pick<std::string>({"Robin", "<b>{0}\"\\", "Ёжик😀", std::string(40, 'W'), std::string(40, '\b')}));
    } else if (roll < 97) {
        app.Send("pause");
        pause({1, 90, 4000, 90000});
        app.Send("resume");
    } else {
        app.Send(Format("lag {0}", app.Pick<double>({0, 0, 0.2, 0.8})));
    }
    pause({0, 0.05, 0.2, 0.4, 0.4, 1});
}

// Without ways nothing is tapped; this only waits, for up to 45 seconds.
void AwaitControls(Sitting& app) {
    app.Pursue(
        "any control", [](const auto& screen) { return !screen.Controls.empty(); }, {}, 3 * Patience);
}

/// In a story only the next line counts: its back button would hide that it is stuck.
void ExpectWayOn(Sitting& app) {
    const Driver::Screen start = app.Look();
    if (Sitting::FindWay(start, {"message_button"}))
        return;
    const bool isStory = Sitting::FindWay(start, {"story_tap", "option_0", "story_back", "story_show_buttons"});
    const auto hasChanged = [&](const auto& screen) { return Gist(screen, !isStory) != Gist(start, !isStory); };
    if (isStory)
        return app.Pursue("the next line", hasChanged, Sitting::Onward, Patience);
    // Tries the controls in turn, half a second each, and always finishes a round: eight controls
    // take four rounds, or 16 seconds. Names are looked up afresh, as a control may have moved.
    for (double tried = 0; tried < Patience;)
        for (const Driver::Control& control : start.Controls) {
            if (app.TryPursue(hasChanged, {control.Name}, 0.5))
                return;
            tried += 0.5;
        }
    throw std::runtime_error("No control leads on");
}

} // namespace

void ReadAtRandom(Sitting& app, int steps) {
    for (int step = 1; step <= steps; ++step) {
        AwaitControls(app);
        if (step % StepsBetweenChecks != 0) {
            Act(app, app.Look());
            continue;
        }
        app.Draw();
        ExpectWayOn(app);
    }
}

} // namespace Fablekit
