#pragma once

#include "VemraSDK/UI/LibraryWindow/BookCell.h"

namespace Fablekit {

class SlicedSlider;

/// A started book, with the chapter that comes next and how much of it has been read.
class ProgressBookCell : public BookCell {
public:
    void UpdateView() override;
    void SetIcon() override;

protected:
    void Bind(Binder& view) override;

private:
    Text _chaptersProgress;
    Ref<SlicedSlider> _slider;
    std::string _chapterId;
};

} // namespace Fablekit
