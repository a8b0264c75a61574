#pragma once

#include "VemraSDK/UI/Menu/MenuPage.h"

namespace Fablekit {

/// The two shelves that the game configuration lays out.
class AllBooksPage : public MenuPage {
public:
    void Init() override;
    void UpdateView() override;
    void UpdateLocalization() override;

protected:
    void Bind(Binder& view) override;

private:
    Text _mediumBooksHeader;
    Ref<GroupView> _topBooksGroup;
    Ref<GroupView> _mediumBooksGroup;
};

} // namespace Fablekit
