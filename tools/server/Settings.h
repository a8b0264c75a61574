/*
 * Holds the amounts, prices and switches that the game's rules read through a call. Each struct
 * lists its members once in Fields, which hands a visitor the JSON name together with the member.
 * The defaults here are also what Load writes to a new file, so changing one does not alter a file
 * that already exists.
 */
#pragma once

#include "server/Json.h"

namespace Fablekit::Server {

struct Balances {
    int Crystals = 0;
    int Keys = 0;
    int Money = 0;
    int Energy = 0;

    /// Saturates, since a balance travels as a 32-bit number.
    void Add(const Balances& amount, int times = 1);

    // Because self is deduced, one list serves both a const object that is written and a mutable
    // one that is read.
    static void Fields(auto& self, auto visit) {
        visit("crystals", self.Crystals);
        visit("keys", self.Keys);
        visit("money", self.Money);
        visit("energy", self.Energy);
    }
};

/// A balance below `Limit` grows by `Amount` every `Seconds`.
struct Refill {
    int Limit = 0;
    int Amount = 0;
    // With refuses 0, so each refill of the settings has to set this.
    int Seconds = 0;

    static void Fields(auto& self, auto visit) {
        visit("limit", self.Limit);
        visit("amount", self.Amount);
        visit("seconds", self.Seconds);
    }
};

/// The economy and the switches of "settings.json"; docs/protocol.md explains each.
struct Settings {
    Balances Start{.Crystals = 100, .Keys = 2, .Money = 300, .Energy = 30};
    // 0 stops new slot moves from being rolled; 1 to 4 choose the family of moves.
    int RouletteType = 1;
    int TutorialStep = 1;
    std::string Country = "us";
    bool Vip = false;
    int VipMultiplier = 2;
    int VipDailyCrystals = 10;
    int DailyCrystals = 5;
    // A VIP player pays 0 keys instead.
    int ChapterKeys = 1;
    int MiniStoryCrystals = 20;
    // An empty balance gets back to 2 keys in two steps, which is four hours.
    Refill KeyRefill{.Limit = 2, .Amount = 1, .Seconds = 2 * 3600};
    // Six steps of 5 lead from 0 to 30, which is one hour.
    Refill EnergyRefill{.Limit = 30, .Amount = 5, .Seconds = 600};
    int AdEnergy = 10;
    // The price of one jackpot, taken from the collected pieces when it is claimed.
    int JackpotPieces = 10;
    Balances Jackpot{.Crystals = 25, .Keys = 1, .Money = 1000, .Energy = 20};
    Balances DeveloperGift{.Crystals = 1000, .Keys = 10, .Money = 10000, .Energy = 100};
    int ChaptersForMoreBooks = 0;
    int ChaptersForAllBooks = 0;
    int ConsentVersion = 1;
    std::map<std::string, std::string> RemoteConfig{{"ad_options_enabled", "1"}};
    // Slot logs are deciphered with this and CipherIv, so both must match what the log was
    // enciphered with.
    std::string CipherSalt = "fablekit-11";
    std::string CipherIv = "RmFibGVraXQgdmVjdG9yIQ==";
    unsigned SlotSeed = 0;

    /// A file that is missing is written with the defaults. Errors name the file.
    static Settings Load(const std::string& path);
    /// A copy with these members replaced. Throws for values that the rules cannot work with.
    Settings With(const Json& changes) const;

    // The names are the keys of the settings file, and the messages of With repeat them. Renaming
    // one here means that existing files no longer set that member.
    static void Fields(auto& self, auto visit) {
        visit("start", self.Start);
        visit("roulette_type", self.RouletteType);
        visit("tutorial_step", self.TutorialStep);
        visit("country", self.Country);
        visit("vip", self.Vip);
        visit("vip_multiplier", self.VipMultiplier);
        visit("vip_daily_crystals", self.VipDailyCrystals);
        visit("daily_crystals", self.DailyCrystals);
        visit("chapter_keys", self.ChapterKeys);
        visit("mini_story_crystals", self.MiniStoryCrystals);
        visit("key_refill", self.KeyRefill);
        visit("energy_refill", self.EnergyRefill);
        visit("ad_energy", self.AdEnergy);
        visit("jackpot_pieces", self.JackpotPieces);
        visit("jackpot", self.Jackpot);
        visit("developer_gift", self.DeveloperGift);
        visit("chapters_for_more_books", self.ChaptersForMoreBooks);
        visit("chapters_for_all_books", self.ChaptersForAllBooks);
        visit("consent_version", self.ConsentVersion);
        visit("remote_config", self.RemoteConfig);
        visit("cipher_salt", self.CipherSalt);
        visit("cipher_iv", self.CipherIv);
        visit("slot_seed", self.SlotSeed);
    }
};

} // namespace Fablekit::Server
