#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A girl's speech bubble, which grows to its text.
class GirlAvatarDialog : public Component {
public:
    void SetName(const std::string& name) { _name.SetText(name); }
    void SetText(const std::string& text);
    /// Writes the text out letter by letter.
    virtual void ShowText(const std::string& text, float duration);

protected:
    void Bind(Binder& view) override;

private:
    float CalculateTextHeight(const std::string& text) const;
    Routine Resize(float height, float time);
    Routine Reveal(std::string text, float time);

    Text _name;
    Text _dialogText;
    SceneObject _messageTransform;
};

} // namespace Fablekit
