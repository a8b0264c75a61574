#pragma once

#include "Platform/Assets/Assets.h"

namespace Fablekit {

/// Supplies the atlases that templates name and the app does not have built in: from the bundle "atlases", or else
/// from the running book's.
class SpriteAtlasProvider {
public:
    SpriteAtlasProvider() { SpriteAtlas::SetRequestHandler(OnAtlasRequested); }
    SpriteAtlasProvider(const SpriteAtlasProvider&) = delete;
    ~SpriteAtlasProvider() { Dispose(); }

    void Dispose() { SpriteAtlas::SetRequestHandler({}); }
    static void OnAtlasRequested(const std::string& atlas, const SpriteAtlas::Reply& callback);
};

} // namespace Fablekit
