#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Fablekit {

class ITask;

/// One answer of a choice. It runs at once or is bought with crystals first.
class ChoseOption : public std::enable_shared_from_this<ChoseOption> {
public:
    enum class Type { Free, Premium, Ad };

    /// The most answers that one choice offers: far more than a story asks, and few enough that each has its button.
    static constexpr size_t MostPerChoice = 50;

    ChoseOption(std::string choseId, std::string text) : ChoseId(std::move(choseId)), Text(std::move(text)) {}

    /// Also the key of the answer's text.
    std::string ChoseId;
    /// Localised; it may still hold "PLAYER_NAME" (see `BookManager::WithHeroName`).
    std::string Text;
    std::shared_ptr<ITask> InnerTask;

    /// The tap on the answer's button. It does nothing once the choice has had its answer.
    void Action();

private:
    void TryToUnlockOption(int cost);
    void ExecuteOption();
};

/// The answers of a choice; empty for a plain line.
using ChoseOptions = std::vector<std::shared_ptr<ChoseOption>>;

} // namespace Fablekit
