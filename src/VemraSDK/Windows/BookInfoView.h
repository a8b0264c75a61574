#pragma once

#include "VemraSDK/Windows/CardWindow.h"

namespace Fablekit {

class BookGirlsButton;
class ChapterPlayButton;
enum class UnlockStatus;

/// The book card: the chapter that comes next, with buttons to read it, to restart and to see the book's media.
class BookInfoView : public CardWindow {
public:
    BookInfoView() : CardWindow({.ButtonsDelay = 0.15f, .HideDelay = 0.3f}) {}

    using CardWindow::Show;
    void Show(const std::string& bookId);
    /// The book's own art, which the card would show for it.
    void Foresee(const std::string& bookId, ComingPictures& coming) const;

    void GUIAction_ReadButtonClick();
    void GUIAction_HideClick() { Hide(); }
    virtual void GUIAction_RestartClick();
    void GUIAction_OpenPhotoLibrary();

protected:
    void Bind(Binder& view) override;

private:
    void FollowProgress();
    void UpdateView();
    void UpdateIcon();
    void UpdateButton();
    void UpdateText();
    void UpdateChaptersText();
    void OnChapterUnlocked(UnlockStatus status);

    Image _icon;
    Text _title;
    Text _chaptersCountText;
    Text _description;
    Text _author;
    SceneObject _topCell;
    Ref<ChapterPlayButton> _bookButton;
    Ref<ChapterPlayButton> _ministoryButton;
    SceneObject _restartButton;
    Ref<BookGirlsButton> _girlsButton;
    SceneObject _mediaButton;
    SceneObject _mediaNotification;
    std::string _bookId;
    std::string _chapterId;
};

} // namespace Fablekit
