#pragma once

#include "VemraSDK/UI/Groups/GroupView.h"
#include "VemraSDK/UI/MediaMessages/PhotoWindow.h"

namespace Fablekit {

/// A book's photos as cells, padded with empty places to a full page. A tap on one that was met opens the viewer.
class PhotoGrid : public GroupView {
public:
    void Fill(const std::string& bookId, const std::vector<std::string>& photoIds, const std::string& showIn,
              Action onViewerClose, PhotoWindow::BoughtAction onBought = {});
};

} // namespace Fablekit
