#pragma once

#include "VemraSDK/UI/LibraryWindow/BookCell.h"

namespace Fablekit {

class GirlButton;

/// A mini-story on the dating page: shown as its girl to players of the slot machine, as a book to all others.
class DatingBookCell : public BookCell {
public:
    void UpdateView() override;
    void SetIcon() override;

protected:
    void Bind(Binder& view) override;

private:
    void ShowGirlView(const std::string& girlName);
    void ShowBookView(const std::string& girlName);
    void SwitchView(bool asGirl) const;

    Text _description;
    Text _girlText;
    Text _price;
    SceneObject _playButton;
    Ref<GirlButton> _girlButton;
    std::vector<Text> _girlNameTexts;
};

} // namespace Fablekit
