/*
 * Declares a page that chooses its books in Init and only refreshes their groups in UpdateView.
 */
#pragma once

#include "VemraSDK/UI/Menu/MenuPage.h"

namespace Fablekit {

/// The reader's own page: started, suggested and finished books.
class YourBooksPage : public MenuPage {
public:
    void Init() override;
    void UpdateView() override;

protected:
    void Bind(Binder& view) override;

private:
    void InitStartedBooks();
    void InitSuggestedBooks();
    void InitFinishedBooks();
    static void OnClickStartedBook(const std::string& bookId);

    Ref<GroupView> _yourBooksGroup;
    // Kept behind the started books, and shown only while they are few.
    SceneObject _yourBooksEmptyCell;
    Ref<GroupView> _topBooksGroup;
    Ref<GroupView> _finishedBooksGroup;
};

} // namespace Fablekit
