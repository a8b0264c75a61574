#pragma once

#include "VemraSDK/Books/BookEntity.h"
#include "VemraSDK/Player/Entities/GirlRelationshipData.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class GirlCell;
class GroupView;
class TitledGroupView;

/// One book's girls, met and not met, with its mini-stories and photos. A level gained here shows its reward at once.
class BookGirlsWindow : public BaseWindow {
public:
    using BaseWindow::Show;
    /// Does nothing for a book that the catalogue lacks.
    void Show(const std::string& bookId);
    void Close_GUIAction() { _animator.PlayFromStart("hide"); }
    void OnEndHideAnimation() { Hide(); }
    /// Scroll to the girls, or to the mini-stories.
    void SetMainView();
    void SetStoryView();

protected:
    void Bind(Binder& view) override;

private:
    void InitGirlCells(const std::vector<std::shared_ptr<GirlRelationshipData>>& girls);
    void InitGirlCell(GirlCell& cell, const std::shared_ptr<GirlRelationshipData>& girl);
    void InitMinistories(const std::vector<std::string>& ids);
    void InitPhotosCells();
    void OnGirlSliderEnd(const GirlRelationshipData& girl);
    void SetUpgradesAllowed(bool allowed);
    void ShowPhoto(const std::string& photoId);
    void UpdateLists();
    void ScrollTo(const SceneObject& list);

    Animator _animator;
    ScrollView _scroll;
    Ref<TitledGroupView> _girlGroup;
    Ref<GroupView> _lockedGirGroup;
    Ref<TitledGroupView> _ministoriesGroup;
    Ref<TitledGroupView> _photoGroup;
    std::string _bookId;
    BookEntity _bookData;
};

} // namespace Fablekit
