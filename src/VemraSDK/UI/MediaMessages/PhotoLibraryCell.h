#pragma once

#include "VemraSDK/UI/Groups/GroupCell.h"

namespace Fablekit {

/// One photo of a gallery: locked, discovered or open. Those that the reader has met move to the front.
class PhotoLibraryCell : public GroupCell {
public:
    using ClickAction = std::function<void(const std::string& photoId, const std::string& bookId)>;

    ClickAction onCellClick;

    void Init(const std::string& photoId, const std::string& bookId);
    /// An empty place.
    void InitClosed() { Init("", ""); }
    void UpdateView() override;
    void OnClick_GUIAction() { Invoke(onCellClick, _photoId, _bookId); }

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _lockedPhoto;
    SceneObject _activePhoto;
    SceneObject _photoMask;
    Image _photoImage;
    std::string _photoId;
    std::string _bookId;
};

} // namespace Fablekit
