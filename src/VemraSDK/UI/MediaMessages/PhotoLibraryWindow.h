#pragma once

#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class PhotoGrid;

/// A book's photos in a window of their own.
class PhotoLibraryWindow : public BaseWindow {
public:
    /// Runs once, when the window has closed.
    static inline Action onWindowClose;

    using BaseWindow::Show;
    void Show(const std::string& bookId);
    void Close_GUIAction() { _animator.PlayFromStart("hide"); }
    void OnEndHideAnimation();

protected:
    void Bind(Binder& view) override;

private:
    Animator _animator;
    Ref<PhotoGrid> _photoCells;
    std::string _currentBook;
};

} // namespace Fablekit
