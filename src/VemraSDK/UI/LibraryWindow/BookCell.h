#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/UI/Groups/GroupCell.h"

namespace Fablekit {

using BookAction = std::function<void(const std::string& bookId)>;

/// A book's cover and title. A tap reports the book's id.
class BookCell : public GroupCell {
public:
    void Init(std::string bookId, BookAction onBookClick);
    const std::string& BookId() const { return _bookId; }

    void UpdateView() override;
    virtual void SetIcon();
    void GUIAction_OnBookClick();

protected:
    void Bind(Binder& view) override;

    Text _title;
    Image _icon;

private:
    std::string _bookId;
    BookAction _onBookClick;
};

/// The wide picture of the library's top book.
class BannerCell : public BookCell {
public:
    void UpdateView() override;
    void SetIcon() override;

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _chapterPrice;
};

/// A book cell that can be greyed and padlocked.
class LockableBookCell : public BookCell {
public:
    void SetLocked() { ShowLock(true); }
    void SetOpened() { ShowLock(false); }

protected:
    void Bind(Binder& view) override;

private:
    void ShowLock(bool locked) const;

    SceneObject _lockImage;
};

} // namespace Fablekit
