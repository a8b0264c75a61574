/*
 * Checks how ProfileNews relates changes in flight to two things: a picture that may cross them,
 * and callbacks that wait until none is out. The first test plays a table of timings, each against
 * a fresh ProfileNews. The second walks one ProfileNews through overlapping changes and queued
 * callbacks. Both steer it through the handles that ChangeSent returns, where landing a change or
 * letting go of its handle ends it.
 */
#include "VemraSDK/Player/ProfileNews.h"

#include <gtest/gtest.h>

namespace Fablekit {
namespace {

TEST(ProfileNewsTest, APictureIsSpoiledByAChangeOutAtAnyMomentOfItsFlight) {
    enum At { Before, During, After };
    struct Case {
        bool IsApplied;
        At Sent;
        At Lands;
        bool Spoils;
    };
    // A change applied before it is sent counts on top of each picture, so only its sending or landing spoils one.
    const Case cases[] = {
        {false, Before, Before, false}, {false, Before, During, true}, {false, Before, After, true},
        {false, During, During, true},  {false, During, After, true},  {true, Before, Before, false},
        {true, Before, During, true},   {true, Before, After, false},  {true, During, During, true},
        {true, During, After, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "applied " << each.IsApplied << ", sent " << each.Sent << ", lands "
                                        << each.Lands);
        ProfileNews news;
        std::shared_ptr<ProfileNews::Change> change;
        // Sends before it lands, so a case with both at one moment has a handle to land. After is
        // never played: a change that lands then is still out when the flag is read.
        const auto sendAndLand = [&](At now) {
            if (each.Sent == now)
                change = news.ChangeSent(each.IsApplied);
            if (each.Lands == now)
                change->Land();
        };
        sendAndLand(Before);
        const auto picture = news.PictureSent();
        sendAndLand(During);
        EXPECT_EQ(picture->IsSpoiled, each.Spoils);
    }
}

TEST(ProfileNewsTest, WhatWaitsForQuietRunsOnceNoChangeIsOutAndWaitsForChangesItSends) {
    ProfileNews news;
    std::vector<std::string> ran;
    auto first = news.ChangeSent();
    auto second = news.ChangeSent();
    std::shared_ptr<ProfileNews::Change> sentByAWaiter;
    news.WhenQuiet([&] {
        ran.push_back("sends a change");
        sentByAWaiter = news.ChangeSent();
    });
    news.WhenQuiet([&] { ran.push_back("next"); });
    first->Land();
    EXPECT_TRUE(ran.empty());
    // Releasing the handle without landing it also ends the change, so the first waiter runs here.
    // That waiter sends another change, which keeps "next" queued.
    second.reset();
    EXPECT_EQ(ran, std::vector<std::string>{"sends a change"});
    news.ChangeSent(true)->Land();
    EXPECT_EQ(ran.size(), 1u) << "an applied change holds nothing back";
    sentByAWaiter->Land();
    EXPECT_EQ(ran, (std::vector<std::string>{"sends a change", "next"}));
    news.WhenQuiet([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran.back(), "at once");
}

} // namespace
} // namespace Fablekit
