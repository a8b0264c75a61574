/*
 * Registers the components that are not tied to one feature: general windows, popups, small
 * widgets and layout helpers. The calls follow these four groups. Their order carries no data from
 * one to the next, so a new class only has to go into the group where a reader would look for it,
 * with its header included above.
 */
#include "App/Components/Components.h"
#include "VemraSDK/Tutorial/TutorialController.h"
#include "VemraSDK/UI/Layout/AspectRatioHelpers.h"
#include "VemraSDK/UI/Layout/RectTransformResizer.h"
#include "VemraSDK/UI/Layout/ScrollHelpers.h"
#include "VemraSDK/UI/Layout/SwipeDetector.h"
#include "VemraSDK/UI/Layout/UIRectExpander.h"
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"
#include "VemraSDK/UI/Popups/BookCompleteBehaviour.h"
#include "VemraSDK/UI/Popups/ChapterCompleteBehaviour.h"
#include "VemraSDK/UI/Popups/NotEnoughPopup.h"
#include "VemraSDK/UI/Popups/RateAppController.h"
#include "VemraSDK/UI/Popups/RestartChapterController.h"
#include "VemraSDK/UI/Popups/RewardPopupController.h"
#include "VemraSDK/UI/Popups/SocialUsedMessage.h"
#include "VemraSDK/UI/Widgets/ItemsCounter.h"
#include "VemraSDK/UI/Widgets/MarkerComponents.h"
#include "VemraSDK/UI/Widgets/ParticleSystemCallback.h"
#include "VemraSDK/UI/Widgets/SlicedSlider.h"
#include "VemraSDK/UI/Widgets/StarsProgressbar.h"
#include "VemraSDK/UI/Widgets/TextSizeSyncComponent.h"
#include "VemraSDK/UI/Widgets/ToggleExtended.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/DeleteAccountPopup.h"
#include "VemraSDK/Windows/LanguageCell.h"
#include "VemraSDK/Windows/LanguageWindow.h"
#include "VemraSDK/Windows/LoginWindows.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"
#include "VemraSDK/Windows/RewardWindow.h"
#include "VemraSDK/Windows/SettingsWindow.h"
#include "VemraSDK/Windows/TrackingMessages.h"

namespace Fablekit {

void RegisterShellComponents() {
    // Windows for settings, language, login, currency and rewards, with the tracking messages and
    // the tutorial's controller.
    ComponentTypes::Register<CurrencyBottomWindow, RewardWindow, SettingsWindow, LanguageWindow, LanguageCell,
                             DeleteAccountPopup, LoginWindow, LoginPopupWindow, TrackingAllowingMessage,
                             TrackingInfoMessage, TrackingReminderMessage, TutorialController>();
    // Popups and the container that is named for them. SimpleDialogUIBehaviour and
    // TechRewardPopupController have no include of their own name.
    ComponentTypes::Register<PopupsWindowContainer, AnimatedViewBehaviour, SimpleDialogUIBehaviour, NotEnoughPopup,
                             RewardPopupController, TechRewardPopupController, SocialUsedMessage, RateAppController,
                             ChapterCompleteBehaviour, BookCompleteBehaviour, RestartChapterController>();
    // Widgets that windows of several features can use.
    ComponentTypes::Register<SlashItemsCounter, SlicedSlider, AnimatedSlicedSlider, StarsProgressbar,
                             ParticleSystemCallback, ToggleExtended, TextSizeSyncComponent, AnimatedButton,
                             WebScrollFix>();
    // Layout and scrolling helpers. ScrollRectExt and ScrollRectExtention are two separate
    // classes, so neither entry is a duplicate. The names have to be spelt as the classes are,
    // AspectRatioExtetended included.
    ComponentTypes::Register<AspectRatioExtetended, AspectRatioHelper, RectTransformResizer, UIRectExpander,
                             ScrollContentResizeHelper, ScrollRectExt, ScrollRectExtention, SwipeDetector>();
}

} // namespace Fablekit
