#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {

/// The picture of the book that the reader has just left, which flies into the tab of their books.
class AnimatedClosedBook : public Component {
public:
    void Init();
    void SetupIcon(const std::string& bookId);
    /// The picture that `SetupIcon` would show.
    void Foresee(const std::string& bookId, ComingPictures& coming) const;
    /// Does nothing until an icon has been set up.
    void Show();

protected:
    void Bind(Binder& view) override;

private:
    void Rewind(bool visible);

    Image _bookIcon;
    SceneObject _textTransform;
    Vector2 _startPosition;
    Vector2 _endPosition;
    Tween _flight;
};

} // namespace Fablekit
