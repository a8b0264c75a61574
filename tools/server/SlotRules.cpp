/*
 * Rolls slot moves ahead of time, then checks and pays them once the app reports that it played
 * them. The player holds a queue of rolled moves; Upload replays a log against its front, move by
 * move, and credits prizes and quest chips. A log is taken as a whole or not at all, after which
 * the queue is filled up again at its end. Jackpot pieces won on the way are spent by
 * ClaimJackpot.
 */
#include "server/Cipher.h"
#include "server/Profile.h"
#include "server/Rules.h"

namespace Fablekit::Server::Slots {
namespace {

constexpr size_t QueueLength = 60;
constexpr int Reels = 3;
constexpr int BoxesOpened = 3;
constexpr int Bets[] = {1, 2, 3, 5, 10};
// Multiplies the count of a box kind: 25 gives boxes of 0, 25, 50 or 100.
constexpr int BoxShares[] = {0, 1, 2, 4};
constexpr UnixTime VipPrizeLength = 30 * Day;

enum class Prize { Nothing, Money, Energy, Box, JackpotPiece, Crystals, Vip, Keys };

struct Kind {
    Prize Pays;
    int Count;
    // Relative to the sum of the family's weights. The first 13 add up to 1000, so Nothing comes
    // up in 18% of moves there; all 18 add up to 1064, so VIP comes up once in 1064.
    int Weight;
};

/// A move's type is its family's first type plus its place here.
constexpr Kind Kinds[] = {{Prize::Nothing, 0, 180},     {Prize::Money, 10, 150},  {Prize::Money, 25, 100},
                          {Prize::Money, 75, 40},       {Prize::Money, 20, 100},  {Prize::Money, 50, 60},
                          {Prize::Money, 200, 20},      {Prize::Money, 60, 40},   {Prize::Money, 45, 50},
                          {Prize::Money, 30, 80},       {Prize::Energy, 5, 50},   {Prize::Box, 25, 50},
                          {Prize::JackpotPiece, 1, 80}, {Prize::Crystals, 2, 40}, {Prize::Crystals, 10, 10},
                          {Prize::Vip, 1, 1},           {Prize::Keys, 1, 10},     {Prize::Keys, 3, 3}};

// Covers the first KindCount entries of Kinds. The ranges of types must not overlap, or PrizeOf
// would find the wrong family.
struct Family {
    int FirstType;
    int KindCount;
};

/// Of roulette types 1 to 4. Only the longer families pay crystals, keys and VIP.
constexpr Family Families[] = {{0, 13}, {13, 18}, {31, 13}, {44, 18}};

struct Quest {
    const char* Chip;
    int Target;
    const char* Reward;
    int Amount;
};

// Chip and Reward must be keys of the map in AdvanceQuest where they are paid: a reward name that
// it lacks would throw when the quest is completed.
constexpr Quest Quests[] = {{"energy", 15, "money", 250}, {"box", 20, "crystals", 10}, {"jackpot", 25, "energy", 15}};

int Saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Type 33 lies in the family that starts at 31, so it is entry 2 of Kinds: money. All families are
// searched, so moves queued under another roulette type still pay.
Prize PrizeOf(int type) {
    for (const Family& family : Families)
        if (type >= family.FirstType && type < family.FirstType + family.KindCount)
            return Kinds[type - family.FirstType].Pays;
    return Prize::Nothing;
}

Json Roll(const Family& family, std::mt19937& random) {
    std::vector<int> weights;
    for (int index = 0; index < family.KindCount; ++index)
        weights.push_back(Kinds[index].Weight);
    const int index = std::discrete_distribution<int>(weights.begin(), weights.end())(random);
    Json count = Kinds[index].Count;
    if (Kinds[index].Pays == Prize::Box) {
        // A box move carries a list of three amounts instead of one number, and Replay credits
        // each of them.
        count = Json::array();
        for (int box = 0; box < BoxesOpened; ++box)
            count.push_back(Kinds[index].Count * BoxShares[random() % std::size(BoxShares)]);
    }
    return {{"type", family.FirstType + index}, {"count", count}};
}

/// A count and its bet may come to more than an int holds: the balance stops at the end of its range.
void Credit(Call& call, Prize prize, int count, int bet = 1) {
    Player& player = call.player;
    // Gives the count for the prize being paid and 0 for the others, so one Add covers every
    // balance.
    const auto when = [&](Prize wanted) { return prize == wanted ? count : 0; };
    player.Add({.Crystals = when(Prize::Crystals),
                .Keys = when(Prize::Keys),
                .Money = when(Prize::Money) + when(Prize::Box),
                .Energy = when(Prize::Energy)},
               bet);
    player.JackpotPieces = Saturated(player.JackpotPieces + int64_t{when(Prize::JackpotPiece)} * bet);
    // Time is added to what is left of a running VIP period, or to now if it has ended. The bet
    // does not multiply it.
    if (prize == Prize::Vip)
        player.VipUntil = std::max(player.VipUntil, call.now) + VipPrizeLength;
}

void AdvanceQuest(Call& call, int chips) {
    static const std::map<std::string, Prize> prizes = {{"money", Prize::Money},
                                                        {"box", Prize::Box},
                                                        {"energy", Prize::Energy},
                                                        {"jackpot", Prize::JackpotPiece},
                                                        {"crystals", Prize::Crystals}};
    Player& player = call.player;
    player.QuestProgress = Saturated(int64_t{player.QuestProgress} + chips);
    // Without a quest the chips are counted but pay nothing; GiveNextQuest sets the count back to
    // 0.
    if (player.Quest.is_null() || player.QuestProgress < player.Quest.at("target_value"))
        return;
    // Paid before the next quest replaces the one that names the reward. Chips beyond the target
    // are not carried over.
    Credit(call, prizes.at(player.Quest.at("reward_type")), player.Quest.at("reward_value"));
    GiveNextQuest(call);
}

/// False when the app cannot have played this move next.
bool Replay(Call& call, const Json& played) {
    Player& player = call.player;
    const int type = Call::Integer(played, "type");
    const int bet = Call::Integer(played, "multiple");
    // With a bet of 5 the count may be 0, 5, 10 or 15: one bet's worth for each of three reels.
    const int chips = Call::Integer(played, "quest_chips");
    // The app picks the chips that a move shows, so their count can only be bounded.
    if (player.Moves.empty() || player.Moves.front().at("type") != type || std::ranges::count(Bets, bet) == 0 ||
        chips < 0 || chips > Reels * bet || chips % bet != 0 || !Pay(player.Energy, bet))
        return false;
    // A plain number iterates as a list of one.
    for (const int count : player.Moves.front().at("count"))
        Credit(call, PrizeOf(type), count, bet);
    // Removed only after the loop above has read its counts; the next played move is then compared
    // with the new front.
    player.Moves.erase(player.Moves.begin());
    AdvanceQuest(call, chips);
    return true;
}

} // namespace

Json Upload(Call& call) {
    enum { Accepted = 1, MovesDiffer };
    const auto text = Cipher(call.settings.CipherSalt, call.settings.CipherIv).Decrypt(Call::Text(call.Body(), "log"));
    // A text that cannot be deciphered becomes a null value, which the list check below refuses.
    const Json log = text ? Call::Parse(*text) : Json();
    if (!log.is_array())
        throw BadRequest("\"log\" must be an enciphered list of moves");
    // Replay changes the player as it goes, so a mismatch at the third move has to undo the
    // energy, prizes and quest steps of the first two.
    const Player before = call.player;
    if (!std::ranges::all_of(log, [&](const Json& played) { return Replay(call, played); })) {
        call.player = before;
        return Result(MovesDiffer);
    }
    FillQueue(call);
    return Result(Accepted, Profile::Whole(call));
}

Json ClaimJackpot(Call& call) {
    enum { Paid = 1, NotReady };
    if (!Pay(call.player.JackpotPieces, call.settings.JackpotPieces))
        return Result(NotReady, Profile::Whole(call));
    call.player.Add(call.settings.Jackpot);
    return Result(Paid, Profile::Whole(call));
}

void FillQueue(Call& call) {
    // Only appends, so moves already queued keep their order. Roulette type 0 leaves the queue as
    // it is and never reaches the index of -1.
    while (call.settings.RouletteType != 0 && call.player.Moves.size() < QueueLength)
        call.player.Moves.push_back(Roll(Families[call.settings.RouletteType - 1], call.random));
}

void GiveNextQuest(Call& call) {
    Player& player = call.player;
    // The counter goes round the list: quests 0, 1, 2, then 0 again.
    const Quest& quest = Quests[player.QuestsGiven++ % std::size(Quests)];
    player.Quest = {{"target_type", quest.Chip},
                    {"target_value", quest.Target},
                    {"reward_type", quest.Reward},
                    {"reward_value", quest.Amount}};
    player.QuestProgress = 0;
    player.QuestEnd = call.now + Day;
}

} // namespace Fablekit::Server::Slots
