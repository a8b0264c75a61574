#pragma once

// The controls through which the library leads to the girls. A player without the slot machine has none of them.

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// On a book's card: opens the window of that book's girls.
class BookGirlsButton : public Component {
public:
    /// Shows the button when the book has girls. `onOpen` runs just before the window opens.
    void Init(const std::string& bookId, Action onOpen);

protected:
    void Bind(Binder& view) override;

private:
    std::string _bookId;
    Action _onOpen;
};

/// Over a mini-story's cell on the dating page: opens its girl's window, or says that she has not been met.
class GirlButton : public Component {
public:
    void Init(const std::string& ministoryId);

protected:
    void Bind(Binder& view) override;

private:
    void Open();

    SceneObject _notMetMark;
    Animator _notMetAnimator;
    std::string _girlId;
};

} // namespace Fablekit
