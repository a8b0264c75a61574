#pragma once

#include "server/Settings.h"

#include <set>

namespace Fablekit::Server {

using UnixTime = int64_t;
using Ids = std::set<std::string>;

constexpr UnixTime Day = 24 * 3600;

/// Everything that is kept of one account. Members that the profile carries as they are have the profile's names.
struct Player : Balances {
    std::string UserId;
    std::string DeviceId;
    int IdfaStatus = 0;

    Ids Chapters, Options, Outfits, Heads, Photos, SeenPhotos, AudioMessages, SeenAudioMessages, Rewards;
    Ids StartedBooks, FinishedChapters, MetGirls;
    std::string LastBook;
    /// Book id to reading save, as the app sent it.
    Json Saves = Json::object();
    std::map<std::string, int> GirlLevels;

    UnixTime NextKeys = 0, NextEnergy = 0, NextDailyReward = 0, NextVipCrystals = 0, VipUntil = 0;

    /// The coming slot moves, each {"type", "count"}.
    Json Moves = Json::array();
    int JackpotPieces = 0;
    /// Null until the first quest is given.
    Json Quest;
    int QuestsGiven = 0;
    int QuestProgress = 0;
    UnixTime QuestEnd = 0;

    static void Fields(auto& self, auto visit) {
        Balances::Fields(self, visit);
        visit("user_id", self.UserId);
        visit("device_id", self.DeviceId);
        visit("idfa_status", self.IdfaStatus);
        visit("available_chapters", self.Chapters);
        visit("available_options", self.Options);
        visit("available_outfits", self.Outfits);
        visit("available_heads", self.Heads);
        visit("available_photos", self.Photos);
        visit("discovered_photos", self.SeenPhotos);
        visit("available_audio_messages", self.AudioMessages);
        visit("discovered_audio_messages", self.SeenAudioMessages);
        visit("rewards", self.Rewards);
        visit("finished_chapters", self.FinishedChapters);
        visit("last_history_id", self.LastBook);
        visit("histories", self.Saves);
        visit("next_energy_time", self.NextEnergy);
        visit("jackpot_piece", self.JackpotPieces);
        visit("current_roulette_quest", self.Quest);
        visit("current_roulette_quest_progress", self.QuestProgress);
        visit("roulette_quest_expire_date", self.QuestEnd);
        visit("started_books", self.StartedBooks);
        visit("met_girls", self.MetGirls);
        visit("girl_levels", self.GirlLevels);
        visit("next_keys_time", self.NextKeys);
        visit("next_daily_reward_time", self.NextDailyReward);
        visit("next_vip_crystals_time", self.NextVipCrystals);
        visit("vip_until", self.VipUntil);
        visit("moves", self.Moves);
        visit("quests_given", self.QuestsGiven);
    }
};

/// The members of a stored player that its profile leaves out.
constexpr const char* UnsentPlayerFields[] = {
    "started_books",          "met_girls", "girl_levels", "next_keys_time", "next_daily_reward_time",
    "next_vip_crystals_time", "vip_until", "moves",       "quests_given"};

} // namespace Fablekit::Server
