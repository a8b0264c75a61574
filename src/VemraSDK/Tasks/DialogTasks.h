#pragma once

#include "Core/Tasks/ChoseOption.h"
#include "Core/Tasks/TaskBase.h"
#include "VemraSDK/Character/EmotionType.h"

namespace Fablekit {

/// A task that puts a line on the scene and leaves it to the reader to go on.
struct LineTask : TaskBase {
    /// Localised; absent when the book's texts lack the key.
    std::optional<std::string> Text;

protected:
    /// Puts the hero's name into `Text` for good. Throws when there is no text.
    const std::string& FillText();
};

struct HeroDialogTask final : LineTask {
    EmotionType Emotion = EmotionType::none;
    void Execute() override;
};

struct NarratorDialogTask final : LineTask {
    void Execute() override;
};

struct TutorialDialogTask final : LineTask {
    void Execute() override;
};

struct OtherHeroDialog final : LineTask {
    /// An actor of the book's configuration.
    std::string HeroId;
    EmotionType Emotion = EmotionType::none;
    void Execute() override;
};

/// A line that waits for one of its answers.
struct DialogChoseTask : LineTask {
    ChoseOptions Options;
    bool RunsAgainOnResume() const override { return true; }
};

struct HeroDialogChoseTask final : DialogChoseTask {
    EmotionType Emotion = EmotionType::none;
    void Execute() override;
};

} // namespace Fablekit
