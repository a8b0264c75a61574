#pragma once

#include "VemraSDK/UI/Popups/CompletionView.h"
#include "VemraSDK/UI/Popups/RestartButtons.h"

namespace Fablekit {

/// The end of a chapter: go on with the book, or read the chapter again.
class ChapterCompleteBehaviour : public CompletionView {
public:
    void Init(std::string bookId) { _bookId = std::move(bookId); }

    void ContinueClick_GUIAction();
    void RestartClick_GUIAction();

protected:
    void Bind(Binder& view) override;
    void InitView() override;

private:
    /// Costs no key here, even for a chapter that must be bought.
    void ResetLastChapter();

    RestartButtons _restartButtons;
    std::string _bookId;
};

} // namespace Fablekit
