/*
 * Reads the settings from a JSON file, or writes that file with the defaults, and does the
 * arithmetic on balances. Load passes what it parsed to With, so a file obeys the same rules as a
 * change made later.
 */
#include "server/Settings.h"

#include "server/Cipher.h"

#include <filesystem>
#include <fstream>

namespace Fablekit::Server {
namespace {

constexpr int LastRouletteType = 4;

void Require(bool condition, const char* rule) {
    if (!condition)
        throw std::invalid_argument(rule);
}

} // namespace

void Balances::Add(const Balances& amount, int times) {
    // The sum is taken in 64 bits: 2000000000 plus 1000000000 stops at 2147483647, and a negative
    // sum stops at 0.
    for (const auto balance : {&Balances::Crystals, &Balances::Keys, &Balances::Money, &Balances::Energy})
        this->*balance = static_cast<int>(
            std::clamp<int64_t>(this->*balance + int64_t{amount.*balance} * times, 0, std::numeric_limits<int>::max()));
}

Settings Settings::Load(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        if (!(std::ofstream(path) << Json(Settings{}).dump(2) << std::endl))
            throw std::runtime_error("cannot write " + path);
        return {};
    }
    try {
        return Settings{}.With(Json::parse(std::ifstream(path)));
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

Settings Settings::With(const Json& changes) const {
    // The rules are checked on the copy, so a throw leaves this object as it was.
    Settings changed = *this;
    changes.get_to(changed);
    // FillQueue uses the type less one as an index into four families, so 5 would read past their
    // end.
    Require(changed.RouletteType >= 0 && changed.RouletteType <= LastRouletteType, "roulette_type must be 0 to 4");
    for (const Refill& refill : {changed.KeyRefill, changed.EnergyRefill})
        Require(refill.Seconds > 0 && refill.Amount >= 0, "a refill needs seconds above 0 and an amount of 0 or more");
    Require(changed.JackpotPieces > 0, "jackpot_pieces must be above 0");
    Require(Cipher::IsVector(changed.CipherIv), "cipher_iv must be 16 bytes in Base64");
    return changed;
}

} // namespace Fablekit::Server
