#pragma once

#include "Platform/Runtime/Template.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageDiscovered.h"

namespace Fablekit {

/// Makes the gallery's cell for an audio message, by what the reader has of it.
class AudioMessageFactory {
public:
    AudioMessageFactory() = default;
    AudioMessageFactory(Template player, Template discovered, Template locked)
        : _player(std::move(player)), _discovered(std::move(discovered)), _locked(std::move(locked)) {}

    /// An open or discovered cell goes to the top of `parent`, a locked one to its end.
    SceneObject InstantiateAudioMessage(const std::string& audioPath, const std::string& audioId,
                                        const BookEntity& bookEntity, const SceneObject& parent,
                                        AudioMessageDiscovered::BoughtAction onBoughtCallback) const;

private:
    Template _player;
    Template _discovered;
    Template _locked;
};

} // namespace Fablekit
