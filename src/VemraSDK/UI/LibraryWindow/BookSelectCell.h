/*
 * Cover cells that are filled by id, the second kind with a countdown on top. Both are set up
 * through the virtual `Init`, so an owner can treat them alike.
 */
#pragma once

#include "Platform/Base/DateTime.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A cover that the book-complete view offers.
class BookSelectCell : public Component {
public:
    // `Init` leaves this alone, so a handler set once also serves the books that the cell shows
    // later.
    std::function<void(const std::string& bookId)> onCellClick;

    virtual void Init(const std::string& bookId);
    void CellClick_GUIAction();

protected:
    void Bind(Binder& view) override;

private:
    Image _bookIcon;
    Text _title;
    AspectFitter _aspectRatioFitter;
    // The template's value replaces this in `Bind`, and `Init` hands it to the fitter.
    float _updatedIconRation = 1;
    SceneObject _oldBorder;
    SceneObject _updatedBorder;
    std::string _bookId;
};

/// An offered cover with a countdown.
class BookMustPlayCell : public BookSelectCell {
public:
    void Init(const std::string& bookId) override;

protected:
    void Bind(Binder& view) override;
    void FixedUpdate() override;

private:
    Text _timeText;
    bool _wasInit = false;
    // In UTC, and without meaning until `_wasInit` is true.
    DateTime _endTime;
};

} // namespace Fablekit
