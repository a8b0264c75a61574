#pragma once

#include "VemraSDK/Books/BookEntity.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class ItemsCounterBase;

/// One tab of the media window. It is rebuilt for another book and only refreshed for the same one.
class MediaMessagesTabBase : public BaseWindow {
public:
    virtual void Init(const BookEntity& book, const std::string& bookId);
    virtual void Init() = 0;
    virtual void Refresh() = 0;

protected:
    void Bind(Binder& view) override;

    Ref<ItemsCounterBase> _itemsCounter;
    /// A copy, since a new login reads the catalogue again.
    BookEntity _currentBook;
    std::string _currentBookId;
};

} // namespace Fablekit
