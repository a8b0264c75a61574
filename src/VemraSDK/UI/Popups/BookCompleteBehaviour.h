#pragma once

#include "Platform/Runtime/Template.h"
#include "VemraSDK/UI/Popups/CompletionView.h"

namespace Fablekit {

class BookSelectCell;

/// The end of a book, or of what has been published of it: other books to start, and a way to read this one again.
class BookCompleteBehaviour : public CompletionView {
public:
    void Init(std::string bookId) { _completedBookId = std::move(bookId); }

    void StartBook(const std::string& bookId);
    void GUIAction_StartBook() { StartBook(_offeredBookId); }
    void RestartBook_GUIAction();
    void Close_GUIAction();

protected:
    void Bind(Binder& view) override;
    void InitView() override;

private:
    void ShowBook();
    void ShowSingleBook(const std::string& bookId);
    void UpdateBookCell(size_t index, const std::string& bookId);

    Text _bookCompleteTitle;
    Text _bookCompleteDesc;
    SceneObject _restartButton;
    Text _restartButtonText;
    Template _cellTemplate;
    SceneObject _cellsParent;
    SceneObject _startBookButton;
    std::string _completedBookId;
    std::string _offeredBookId;
    std::vector<Ref<BookSelectCell>> _bookCells;
};

} // namespace Fablekit
