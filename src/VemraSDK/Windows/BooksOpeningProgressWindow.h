#pragma once

#include "VemraSDK/Windows/CardWindow.h"

namespace Fablekit {

class SlicedSlider;

/// How many chapters the reader has finished of those that open a shelf.
class BooksOpeningProgressWindow : public CardWindow {
public:
    using CardWindow::Show;
    void Show(const std::string& description, int currentValue, int targetValue);

protected:
    void Bind(Binder& view) override;

private:
    Text _descriptionText;
    Ref<SlicedSlider> _progressSlider;
    Text _chaptersProgress;
};

} // namespace Fablekit
