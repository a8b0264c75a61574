#pragma once

#include "VemraSDK/Character/FaceBehaviour.h"

#include <map>

namespace Fablekit {

/// A face by itself, over a fixed set of pictures that its template names.
class EmotionUIBehaviour : public FaceBehaviour {
public:
    EmotionUIBehaviour();

    /// The emotion that is showing already cross-fades again.
    void Set(EmotionType emotionType, bool isNeedChange);

protected:
    void Bind(Binder& view) override;

private:
    std::map<EmotionType, Sprite> _pictures;
};

} // namespace Fablekit
