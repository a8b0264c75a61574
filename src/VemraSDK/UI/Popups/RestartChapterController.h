#pragma once

#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"
#include "VemraSDK/UI/Popups/RestartButtons.h"

namespace Fablekit {

/// Restarts a book's last chapter, for a key if it must be bought, or the whole book after a confirmation.
class RestartChapterController : public AnimatedViewBehaviour {
public:
    void Init(const std::string& bookId);

    void RestartChapter_GUIAction();
    void RestartBook_GUIAction();
    void RestartBookConfirmed();

protected:
    void Bind(Binder& view) override;

private:
    void ShowBookInfoAndClose();

    RestartButtons _restartButtons;
    std::string _bookId;
    bool _needBuyChapter = false;
    bool _isRestarting = false;
};

} // namespace Fablekit
