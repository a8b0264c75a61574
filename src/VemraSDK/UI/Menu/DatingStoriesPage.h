#pragma once

#include "Platform/Runtime/Template.h"
#include "VemraSDK/UI/Menu/MenuPage.h"

namespace Fablekit {

/// The mini-stories of the girls, in one group for each book.
class DatingStoriesPage : public MenuPage {
public:
    void Init() override;
    void UpdateView() override;
    /// Absent when the page is empty.
    Ref<GroupCell> GetFirstBookCell() const;

protected:
    void Bind(Binder& view) override;

private:
    void AddGroup(const std::string& bookId);
    static void OnDateClick(const std::string& bookId);

    Template _groupTemplate;
    SceneObject _groupsParent;
    SceneObject _emptyCell;
    /// The first `_shownGroups` are shown, the rest hidden until a refill needs them.
    std::vector<Ref<TitledGroupView>> _groups;
    int _shownGroups = 0;
};

} // namespace Fablekit
