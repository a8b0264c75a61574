/*
 * Shows the chapter to read next in a started book and how far it has been read. UpdateView asks
 * BookManager for that chapter and uses it for both the title and the slider.
 */
#include "VemraSDK/UI/LibraryWindow/ProgressBookCell.h"

#include "Core/BookManagement/BookManager.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/LibraryWindow/BookArt.h"
#include "VemraSDK/UI/Widgets/SlicedSlider.h"

namespace Fablekit {

void ProgressBookCell::Bind(Binder& view) {
    BookCell::Bind(view);
    view.Field("chaptersProgress", _chaptersProgress);
    view.Field("slider", _slider);
}

void ProgressBookCell::SetIcon() { _icon.SetSprite(LoadBookArt(BookId(), BookArt::ChapterIcon)); }

void ProgressBookCell::UpdateView() {
    // A pooled cell may still hold a book that a content update has withdrawn.
    if (!LibraryManager::Instance()->BooksBundleData.Contains(BookId()))
        return;
    BookCell::UpdateView();
    _chapterId = BookManager::Instance()->GetChapterForRunning(BookId());
    _chaptersProgress.SetText(LibraryManager::Instance()->GetStoriesListLocaledText(_chapterId + "_title"));
    const auto save = PlayerManager::Instance()->GetBookSaveData(BookId());
    // Saved progress counts only if it belongs to the chapter shown: a save at 0.9 of an earlier
    // chapter gives an empty slider, and so does no save.
    _slider->SetFill(save && save->LastChapterId == _chapterId ? save->ChapterProgress : 0);
}

} // namespace Fablekit
