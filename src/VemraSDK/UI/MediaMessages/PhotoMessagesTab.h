/*
 * Declares the photo tab, which keeps its cells when hidden.
 */
#pragma once

#include "VemraSDK/UI/MediaMessages/MediaMessagesTabBase.h"

namespace Fablekit {

class PhotoGrid;

/// The media window's photos.
class PhotoMessagesTab : public MediaMessagesTabBase {
public:
    using MediaMessagesTabBase::Init;
    void Init() override;
    void Refresh() override;
    void Hide() override;

protected:
    void Bind(Binder& view) override;

private:
    void InitCounter();

    Ref<PhotoGrid> _photoCells;
    // Ids bought since the last closing report, which `Hide` sends and empties.
    std::vector<std::string> _boughtPhotos;
};

} // namespace Fablekit
