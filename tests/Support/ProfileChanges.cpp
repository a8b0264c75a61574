/*
 * Lists requests that spend or grant something in the sample library, each with the call that
 * makes it and a check of what the player then has. Building the list sends nothing; the calls and
 * checks run when the caller invokes them. Requests that take an UnlockAction pass on the
 * caller's, the others get an action from `note`.
 */
#include "Support/ProfileChanges.h"

#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {
namespace {

const std::string Book = "lighthouse";

// Looked up anew at each use, so that a check sees the player of that moment and not the one from
// when the list was built.
PlayerManager& Keeper() { return *PlayerManager::Instance(); }
PlayerEntity& Player() { return *Keeper().Player(); }

} // namespace

std::vector<ProfileChange> PurchasesAndRewards(const std::function<Action(std::string)>& note) {
    // Turns a list of the player and an id into a check for later. Both are captured by value,
    // because the check outlives this call.
    const auto owns = [](IdList PlayerEntity::*list, std::string id) {
        return [list, id] { return (Player().*list).Contains(id); };
    };
    // Calls `note` only when the request is made, and keeps its own copy, since the parameter is a
    // reference.
    const auto onOwned = [note] { return note("owned"); };
    // The daily reward gives no check, so the default, which is true, stands for it. No row sets a
    // start.
    return {
        {"answer", "buy/option", [](UnlockAction done) { Keeper().UnlockOption("lighthouse_ch1_tea", done); },
         owns(&PlayerEntity::AvailableOptions, "lighthouse_ch1_tea")},
        {"hairstyle", "buy/head", [](UnlockAction done) { Keeper().UnlockHair("hair_combed", done); },
         owns(&PlayerEntity::AvailableHeads, "hair_combed")},
        {"outfit", "buy/outfit", [](UnlockAction done) { Keeper().UnlockOutfit("outfit_peacoat", done); },
         owns(&PlayerEntity::AvailableClothes, "outfit_peacoat")},
        {"photo in the story", "buy/photo", [](UnlockAction done) { Keeper().UnlockPhoto(Book, "photo_edda", done); },
         owns(&PlayerEntity::AvailablePhotos, "photo_edda")},
        {"photo in the book's gallery", "buy/photo",
         [onOwned](UnlockAction) { MediaMessagesUtility::BuyPhoto(Book, "photo_dawn", onOwned()); },
         owns(&PlayerEntity::AvailablePhotos, "photo_dawn")},
        {"audio message in the book's gallery", "buy/audio-message",
         [onOwned](UnlockAction) { MediaMessagesUtility::BuyAudioMessage(Book, "audio_iris", 5, onOwned()); },
         owns(&PlayerEntity::AvailableAudioMessages, "audio_iris")},
        {"chapter for keys", "chapter-for-keys",
         [](UnlockAction done) { Keeper().UnlockChapter(Book, "lighthouse_ch3", done); },
         [] { return Keeper().ChapterIsAvailable("lighthouse_ch3"); }},
        {"chapter for crystals", "chapter-for-crystals",
         [](UnlockAction done) { Keeper().UnlockChapter("iris_story", "iris_story_ch1", done); },
         [] { return Keeper().ChapterIsAvailable("iris_story_ch1"); }},
        {"story reward", "reward-user",
         [](UnlockAction done) { Keeper().RewardPlayer("lighthouse_ch1_cat_gift", done); },
         owns(&PlayerEntity::Rewards, "lighthouse_ch1_cat_gift")},
        {"girl's raise", "girl-relationship-upgrade",
         [](UnlockAction done) { Keeper().UpgradeGirlRelationship(Keeper().GetGirlRelationshipData("iris"), done); },
         [] { return Keeper().GetGirlRelationshipData("iris")->CurrentLevel == 1; }},
        {"daily reward", "get-free-daily-reward",
         [note](UnlockAction) { Keeper().GetFreeDailyReward(note("claimed"), note("not claimed")); }},
    };
}

} // namespace Fablekit
