// For a longer run: FABLEKIT_SEED (the first) and FABLEKIT_RUNS (phones).

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/Phone.h"
#include "VemraSDK/Player/PlayerManager.h"

#include <sys/resource.h>

#include <csignal>

namespace Fablekit {
namespace {

// Each of these kills follows a relaunch that has checked the traces of the one before.
constexpr int KillsWhileReading = 4;
// The size limit is 200'000 plus a roll below this, so the kill can strike early or late in a
// download.
constexpr int LargestBundleBytes = 2'000'000;

/// The kill comes in the middle of writing the first file that grows past this size.
void KillAtFileSize(rlim_t bytes) {
    // By default this signal ends the process under its own number; the handler turns it into the
    // SIGKILL that the test expects.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void KillIn(long microseconds) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer;
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    // An expiry of zero would disarm the timer, hence the extra nanosecond. The field must stay
    // below one second, so the argument must be under 1'000'000.
    const itimerspec once{.it_value = {.tv_nsec = 1 + microseconds * 1000}};
    timer_settime(timer, 0, &once, nullptr);
}

/// -1 without a save.
double Progress() {
    const auto save = PlayerManager::Instance()->GetBookSaveData("iris_story");
    return save ? save->ChapterProgress : -1;
}

/// No message is dismissed on the way, so one that appears fails the test.
void Relaunch(Sitting& app, const Phone& phone) {
    app.Launch();
    app.Pursue(
        "the mini-story",
        [](const auto& screen) {
            return Sitting::FindWay(screen, {"story_back", "input"});
        },
        {"read", "iris_story", "tab_dating"}, 60);
    EXPECT_THAT(Files::List(Application::Settings().DataFolder),
                testing::Each(testing::Not(testing::HasSubstr("unreadable"))));
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
    // The note holds the last progress seen before the kill, and the tolerance covers its rounding
    // as text. The first note is -1, which passes without a save.
    EXPECT_GE(Progress() + 0.001, Strings::ParseDouble(phone.Note()));
}

TEST(KillAndRelaunchTest, PreferencesSavesAndBundlesStayUsable) {
    ForEachSeed(1, [](int seed) {
        Phone phone(seed * 100, R"({"roulette_type": 0})");
        bool isSound = phone.RunUntilKilled([](Sitting& app) {
            app.server.ChangePlayer(R"({"available_chapters": ["iris_story_ch1"]})");
            Preferences::SetInt("kept", 7);
            Files::Write(app.NotePath(), "-1");
            app.Launch();
            KillAtFileSize(200'000 + app.Roll(LargestBundleBytes));
            app.Send("wait 30");
        });
        for (int kill = 0; isSound && kill < KillsWhileReading; ++kill)
            isSound = phone.RunUntilKilled([&](Sitting& app) {
                Relaunch(app, phone);
                // Ends a failed sitting without the kill, so it cannot pass for one that was
                // killed as planned.
                if (app.HasFailed())
                    return;
                for (int glances = app.Roll(10); glances >= 0; --glances) {
                    // The condition is never met, so this simply reads on for the given time.
                    app.TryPursue([](const auto&) { return false; }, Sitting::Onward, 0.4);
                    Files::Write(app.NotePath(), Strings::From(Progress()));
                }
                // Armed at a random moment within the next 5 ms of reading, so the kill can fall
                // inside a write.
                KillIn(app.Roll(5000));
                app.TryPursue([](const auto&) { return false; }, Sitting::Onward, 2);
                // Ends the sitting by the same signal if the reading returns first.
                std::raise(SIGKILL);
            });
        if (isSound)
            phone.Run([&](Sitting& app) {
                Relaunch(app, phone);
                app.Pursue("the story's end", [](const auto&) { return Progress() == 1; });
            });
    });
}

} // namespace
} // namespace Fablekit
