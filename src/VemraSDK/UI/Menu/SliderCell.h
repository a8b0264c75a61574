#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/UI/Groups/GroupCell.h"

namespace Fablekit {

class SlicedSlider;

/// How far the reader is from opening the next shelf.
class SliderCell : public GroupCell {
public:
    void UpdateView() override;
    /// The description is a format of what is left to do and the number of books that it opens.
    void UpdateView(std::string description, int currentValue, int targetValue);

protected:
    void Bind(Binder& view) override;

private:
    Ref<SlicedSlider> _slider;
    Text _chapterProgressText;
    Text _descriptionText;
    int _lastCurrentValue = 0;
    int _lastTargetValue = 0;
    std::string _description;
};

} // namespace Fablekit
