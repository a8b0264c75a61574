#pragma once

#include "VemraSDK/UI/LibraryWindow/HistoryStoreItemBehaviour.h"

namespace Fablekit {

/// A mini-story in the window of a book's girls. Open ones sort first; a locked one only says so when tapped.
class MinistoryCell : public HistoryStoreItemBehaviour {
public:
    std::function<void(const std::string& ministoryId)> onCellClick;

    void UpdateView() override;
    void ShowInfo_GUIAction() override;

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _lockedMask;
    Animator _lockedTextAnimator;
    Text _lockedText;
    bool _isLocked = false;
};

/// A mini-story in a library list. It looks locked only to players who can win it at the slot machine.
class MinistoryLibraryCell : public HistoryStoreItemBehaviour {
public:
    void UpdateView() override;

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _lockedMask;
};

} // namespace Fablekit
