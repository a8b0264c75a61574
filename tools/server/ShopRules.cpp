/*
 * Sells chapters and items, marks media as seen and raises girls' levels. The public functions
 * mostly pick a balance, a set of owned ids and a price list, and pass them to a shared helper.
 * The helpers look for ownership before they take a payment and record the item only after it, so
 * a repeated request costs nothing and a failed payment grants nothing.
 */
#include "server/Rules.h"

namespace Fablekit::Server::Shop {
namespace {

// The order matters, as the position is the number handed to Result: 0, 1 or 2.
enum ItemResult { TooPoor, Bought, AlreadyOwned };

// The balance is a reference into the player, so that one function can charge keys for chapters
// and crystals for mini stories.
Json OpenChapter(Call& call, bool isMiniStory, int& balance, int price) {
    enum { CannotPay, Opened, Free, Owned };
    const std::string id = call.Field("id");
    const Catalogue::Chapter& chapter = Known(call.catalogue.Chapters, id);
    if (chapter.IsMiniStory != isMiniStory)
        throw BadRequest("\"" + id + "\" is sold for another currency");
    if (call.player.Chapters.contains(id))
        return Result(Owned);
    // Pay runs only for a chapter that needs buying; a free one is recorded without touching the
    // balance.
    if (chapter.NeedsBuying && !Pay(balance, price))
        return Result(CannotPay);
    call.player.Chapters.insert(id);
    return Result(chapter.NeedsBuying ? Opened : Free);
}

ItemResult Buy(Player& player, Ids& owned, const std::string& id, int price) {
    if (owned.contains(id))
        return AlreadyOwned;
    if (!Pay(player.Crystals, price))
        return TooPoor;
    owned.insert(id);
    return Bought;
}

/// A book need not list what it gives away.
Json BuyStoryItem(Call& call, Ids& owned, const Catalogue::Crystals& prices) {
    const std::string id = call.Field("id");
    // An id without a price costs 0 and still becomes owned.
    return Result(Buy(call.player, owned, id, prices.contains(id) ? prices.at(id) : 0));
}

Json BuyMedia(Call& call, Ids& owned, Ids& seen, const Catalogue::Crystals& prices) {
    const std::string id = call.Field("id");
    const ItemResult result = Buy(call.player, owned, id, Known(prices, id));
    // An item that was already owned is marked as seen too; only a failed payment leaves it out.
    if (result != TooPoor)
        seen.insert(id);
    return Result(result);
}

Json Discover(Call& call, Ids& seen, const Catalogue::Crystals& prices) {
    enum { SeenBefore, Discovered };
    const std::string id = call.Field("id");
    // The price is not used here, as discovering costs nothing.
    Known(prices, id);
    return Result(seen.insert(id).second ? Discovered : SeenBefore);
}

const Catalogue::Girl& NamedGirl(const Call& call) {
    const std::string id = call.Field("girl_id");
    const auto girl = std::ranges::find(call.catalogue.Girls, id, &Catalogue::Girl::Id);
    if (girl == call.catalogue.Girls.end())
        throw BadRequest("unknown girl \"" + id + "\"");
    return *girl;
}

void GrantLevelReward(Player& player, const Json& level) {
    const std::string type = level.value("reward_type", "none");
    if (type == "story")
        player.Chapters.insert(level.value("reward_id", ""));
    // The photo becomes both owned and seen, so a later DiscoverPhoto answers SeenBefore.
    if (type == "photo")
        for (Ids* photos : {&player.Photos, &player.SeenPhotos})
            photos->insert(level.value("reward_id", ""));
}

} // namespace

Json BuyChapter(Call& call) {
    return OpenChapter(call, false, call.player.Keys, call.IsVip() ? 0 : call.settings.ChapterKeys);
}

Json BuyMiniStory(Call& call) { return OpenChapter(call, true, call.player.Crystals, call.settings.MiniStoryCrystals); }
Json BuyOption(Call& call) { return BuyStoryItem(call, call.player.Options, call.catalogue.Options); }
Json BuyOutfit(Call& call) { return BuyStoryItem(call, call.player.Outfits, call.catalogue.Outfits); }
Json BuyHead(Call& call) { return BuyStoryItem(call, call.player.Heads, call.catalogue.Heads); }
Json BuyPhoto(Call& call) { return BuyMedia(call, call.player.Photos, call.player.SeenPhotos, call.catalogue.Photos); }

Json BuyAudioMessage(Call& call) {
    return BuyMedia(call, call.player.AudioMessages, call.player.SeenAudioMessages, call.catalogue.AudioMessages);
}

Json DiscoverPhoto(Call& call) { return Discover(call, call.player.SeenPhotos, call.catalogue.Photos); }

Json DiscoverAudioMessage(Call& call) {
    return Discover(call, call.player.SeenAudioMessages, call.catalogue.AudioMessages);
}

Json MeetGirl(Call& call) {
    call.player.MetGirls.insert(NamedGirl(call).Id);
    return Result(1);
}

Json UpgradeGirl(Call& call) {
    enum { Raised = 1, NotEnoughMoney };
    const Catalogue::Girl& girl = NamedGirl(call);
    // The first upgrade creates the entry at level 0. This is a reference, so the increment below
    // is what stores the new level.
    int& level = call.player.GirlLevels[girl.Id];
    if (level >= std::ssize(girl.Levels))
        throw BadRequest("\"" + girl.Id + "\" has no further level");
    // The level reached is also the index of the next one: with three levels, a girl at 2 gets the
    // last entry, and at 3 the check above throws.
    const Json& next = girl.Levels.at(level);
    if (!Pay(call.player.Money, next.value("cost", 0)))
        return Result(NotEnoughMoney);
    ++level;
    GrantLevelReward(call.player, next);
    return Result(Raised);
}

} // namespace Fablekit::Server::Shop
