#pragma once

#include "Platform/Ui/Widgets.h"

namespace Fablekit {

class Binder;

/// The two forms of the button that restarts a chapter: free, or with the cost of a chapter that must be bought.
class RestartButtons {
public:
    void Bind(Binder& view);
    /// Shows the form for the book's last chapter, and answers whether that chapter must be bought.
    bool Show(const std::string& bookId, const std::string& chapterTitle) const;

private:
    SceneObject _freeButton;
    Text _freeText;
    SceneObject _keyButton;
    Text _keyText;
    Text _costText;
};

} // namespace Fablekit
