#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Runtime/Template.h"

namespace Fablekit {

class AudioMessageDialogBehaviour;
class ComingPictures;

/// Hands out a fresh audio-message element for each message, and keeps one at a time.
class AudioMessageDialogBehaviourFactory : public Component {
public:
    /// Has an unused element ready, so that the next message opens without a pause.
    void WarmUp();
    Ref<AudioMessageDialogBehaviour> Get();
    /// Adds the art of the element that the next message would be shown in.
    void Foresee(ComingPictures& coming) const;

protected:
    void Bind(Binder& view) override;

private:
    void CreateInstance();
    void Clean();

    SceneObject _parent;
    Template _template;
    Ref<AudioMessageDialogBehaviour> _instance;
    /// The element has been handed out.
    bool _dirty = false;
};

} // namespace Fablekit
