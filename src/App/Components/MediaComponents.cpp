/*
 * Registers the components that show photo and audio messages, both in their own window and inside
 * a story. The first call takes the parts that the two kinds share, and the other two take one
 * kind each.
 */
#include "App/Components/Components.h"
#include "VemraSDK/UI/DialogSystem/AudioMessageDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/PhotoUIDialogBehaviour.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageAnimations.h"
#include "VemraSDK/UI/MediaMessages/AudioMessagePlayer.h"
#include "VemraSDK/UI/MediaMessages/AudioMessagesTab.h"
#include "VemraSDK/UI/MediaMessages/AvailableItemsCounter.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesTabSwitcher.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesWindow.h"
#include "VemraSDK/UI/MediaMessages/PhotoGrid.h"
#include "VemraSDK/UI/MediaMessages/PhotoLibraryCell.h"
#include "VemraSDK/UI/MediaMessages/PhotoLibraryWindow.h"
#include "VemraSDK/UI/MediaMessages/PhotoMessagesTab.h"

namespace Fablekit {

void RegisterMediaComponents() {
    ComponentTypes::Register<MediaMessagesWindow, MediaMessagesTabSwitcher, MediaMessagesTabView,
                             AvailableItemsCounter>();
    // The dialog behaviours for photos and audio messages are registered here with their medium.
    // The other dialog behaviours, and the factory for the audio one, are in
    // RegisterStoryComponents, so a change to story dialogs may touch both lists.
    ComponentTypes::Register<PhotoMessagesTab, PhotoGrid, PhotoLibraryCell, PhotoWindow, PhotoLibraryWindow,
                             PhotoUIDialogBehaviour>();
    ComponentTypes::Register<AudioMessagesTab, AudioMessagePlayer, AudioMessageButton, AudioMessageSubtitlesController,
                             AudioMessagePlayerButtonsSwapper, AudioMessageDiscovered, AudioMessageLocked,
                             AudioMessageFlipAnimation, AudioMessageDialogAnimation, AudioMessageDialogOpenAnimation,
                             AudioMessageDialogBehaviour>();
}

} // namespace Fablekit
