#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

enum class CustomizeType;
class CharacterBehaviour;
class WardrobeCurrentItemViewController;
class WardrobeItemsStylesViewController;
class WardrobeTogglesController;
struct SwipeData;

/// Lets the reader dress the hero. The full wardrobe opens from the story's button and leads through kinds and styles
/// to items; the parted one opens from a task on fixed candidates, and the story goes on when one is taken.
class WardrobeUIController : public GenericMBSingletone<WardrobeUIController> {
public:
    void Open();
    /// Starts at `currentId`, or at the first candidate when that is not among them.
    void PartedSetup(std::vector<std::string> customizeIds, const std::string& currentId, CustomizeType customizeType);
    void PartedOpen();
    /// Adds the pictures that `PartedSetup` would show, the wardrobe's own art among them.
    void ForeseeParted(const std::vector<std::string>& customizeIds, const std::string& currentId,
                       CustomizeType customizeType, ComingPictures& coming) const;
    /// Shuts the wardrobe without going back to the story, which is being closed.
    void Abandon();

    void ShowCurrentItemFull(const std::string& styleId);
    void SetBackground();
    void BackgroundShowHide(bool show);

    void LeftClick_GUIAction() { Browse(-1); }
    void RightClick_GUIAction() { Browse(1); }
    void HairStylesClick_GUIAction();
    void OutfitsStylesClick_GUIAction();
    void ClickToStyleElement();
    void BackToStyles_GUIAction();
    void BackToMainClick_GuiAction();
    void BackToStoryClick_GuiAction();
    /// The parted wardrobe's way out for a reader who can afford nothing. The task waits until the book is opened
    /// again.
    void BackToLibrary_GUIAction();

protected:
    void Bind(Binder& view) override;

private:
    /// While it is on, the reader can neither browse, take an item nor leave.
    void SetBusy(bool busy);
    void LockScreen(bool lock);
    void OnSwipe(const SwipeData& swipe);
    void OpenStyles(CustomizeType type);
    void StartBrowsing(std::vector<std::string> ids, const std::string& firstId);
    void StopBrowsing();
    void Browse(int step);

    void PreviewSavedLook();
    void PreviewSetup();
    void ShowChoseCustomize();

    /// The panel's button: takes the item that is shown, which an arrow may have left behind already.
    void TakeShownItem(int index, const std::string& id);
    void UnlockCustomize(int cost);
    void SaveLook();
    void ApplyCustomize();
    void ApplyCustomize_FullItem(bool premium);
    void ApplyCustomize_PartedItem(bool premium);

    const std::string& ItemAt(int index) const;

    Ref<CharacterBehaviour> _preview;
    Ref<WardrobeItemsStylesViewController> _stylesView;
    Ref<WardrobeCurrentItemViewController> _currentItemView;
    Ref<WardrobeTogglesController> _toggles;
    Effect _premiumEffect;
    Image _background;

    CustomizeType _currentCustomizeType{};
    bool _isFullWardrobeMode = true;
    /// Empty unless an item's panel is open.
    std::vector<std::string> _customizeIds;
    int _currentListIndex = 0;
    std::string _currentId;
    RoutineHandle _pendingPreview;
    bool _isBusy = false;
    bool _locksScreen = false;
};

} // namespace Fablekit
