#pragma once

#include "Platform/Base/Event.h"
#include "VemraSDK/Player/PlayerTypes.h"
#include "VemraSDK/UI/MediaMessages/MediaMessageType.h"

namespace Fablekit {

/// The places in which a media item is shown, as analytics names them.
namespace MediaPlace {
constexpr const char* Gallery = "gallery";
constexpr const char* Dialog = "dialog";
constexpr const char* PhotoLibrary = "photo_library";
} // namespace MediaPlace

/// What the galleries and the story's media elements share.
class MediaMessagesUtility {
public:
    static int GetPhotoCountOfStatus(const std::vector<std::string>& ids, MediaStatus status);
    static int GetAudioMessagesCountOfStatus(const std::vector<std::string>& ids, MediaStatus status);

    /// Buy an item for crystals with the input locked. `onOwned` runs when the reader has it afterwards; the input is
    /// unlocked and the price deducted whatever has become of the caller.
    static void BuyPhoto(const std::string& bookId, const std::string& photoId, Action onOwned);
    static void BuyAudioMessage(const std::string& bookId, const std::string& audioId, int cost, Action onOwned);
};

} // namespace Fablekit
