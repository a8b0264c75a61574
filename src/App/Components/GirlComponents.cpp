/*
 * Registers the components of the girl windows, the list of a book's girls and the buttons named
 * after them, so that templates can name them. Register needs the class definitions, which is why
 * the headers are included here.
 */
#include "App/Components/Components.h"
#include "VemraSDK/UI/BookGirlsWindow/BookGirlsWindow.h"
#include "VemraSDK/UI/BookGirlsWindow/GirlCell.h"
#include "VemraSDK/UI/BookGirlsWindow/ProgressSlider.h"
#include "VemraSDK/UI/GirlWindow/GirlAvatar.h"
#include "VemraSDK/UI/GirlWindow/GirlAvatarDialog.h"
#include "VemraSDK/UI/GirlWindow/GirlAvatarGiftAnimator.h"
#include "VemraSDK/UI/GirlWindow/GirlOpeners.h"
#include "VemraSDK/UI/GirlWindow/GirlProgressBar.h"
#include "VemraSDK/UI/GirlWindow/GirlRewardCell.h"
#include "VemraSDK/UI/GirlWindow/GirlWindow.h"

namespace Fablekit {

void RegisterGirlComponents() {
    // ProgressBarItem, IconProgressBarItem, ActiveCellAnimator and GirlMinistoryCell have no
    // include of their own name, so look for them in the headers of their neighbours.
    ComponentTypes::Register<GirlWindow, GirlAvatar, GirlAvatarDialog, GirlAvatarGiftAnimator, GirlProgressBar,
                             ProgressBarItem, IconProgressBarItem, ActiveCellAnimator, GirlRewardCell,
                             GirlMinistoryCell>();
    ComponentTypes::Register<BookGirlsWindow, GirlCell, LockedGirlCell, GirlGiftAnimator, ProgressSlider,
                             ProgressSliderItem>();
    ComponentTypes::Register<BookGirlsButton, GirlButton>();
}

} // namespace Fablekit
