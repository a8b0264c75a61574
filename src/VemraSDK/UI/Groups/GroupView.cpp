/*
 * Fills a list from a template and keeps its cells for the next fill. `Init` hides what is there,
 * shows and hands out as many cells as asked for, then turns on the static cells and moves them to
 * the end. Nothing here removes a cell, so `_cells` only grows, and its order decides which cell
 * gets which index.
 */
#include "VemraSDK/UI/Groups/GroupView.h"

#include "VemraSDK/Windows/LocalizationUIController.h"

namespace Fablekit {

void GroupView::Bind(Binder& view) {
    view.Field("cellTemplate", _cellTemplate);
    view.Field("cells", _layout);
    view.OptionalField("staticCells", _staticCells);
}

void GroupView::Init(int cellCount, const InitAction& initAction, const StaticInitAction& staticCellsInitAction) {
    for (const auto& cell : GetCells())
        cell->Object().SetActive(false);
    for (int index = 0; index < cellCount; ++index) {
        // With five cells and a count of 3, cells 0 to 2 are reused and the last two stay hidden;
        // with a count of 7, two more are made.
        const Ref<GroupCell> cell = index < std::ssize(_cells) ? _cells[index] : MakeCell();
        cell->Object().SetActive(true);
        Invoke(initAction, index, cell);
    }
    AddStaticCells(staticCellsInitAction);
    SetStaticCellsLast();
}

void GroupView::AddStaticCells(const StaticInitAction& staticCellsInitAction) {
    // From now on `GetCells` includes the static cells, so the next `Init` hides them along with
    // the others.
    _staticCellsAdded = true;
    for (const auto& cell : _staticCells) {
        cell->Object().SetActive(true);
        Invoke(staticCellsInitAction, cell);
    }
}

void GroupView::AddCells(int cellCount, const InitAction& initAction) {
    // Makes a new cell each time, even if hidden ones are left from a longer fill.
    for (int index = 0; index < cellCount; ++index)
        Invoke(initAction, index, MakeCell());
    SetStaticCellsLast();
}

void GroupView::UpdateView() {
    for (const auto& cell : GetCells())
        cell->UpdateView();
}

std::vector<Ref<GroupCell>> GroupView::GetCells() const {
    // Works on a copy, so a caller may add cells to the view while it walks through the result.
    std::vector<Ref<GroupCell>> cells = _cells;
    if (_staticCellsAdded)
        cells.insert(cells.end(), _staticCells.begin(), _staticCells.end());
    return cells;
}

Ref<GroupCell> GroupView::MakeCell() {
    const Ref<GroupCell> cell = _cells.emplace_back(_cellTemplate.Instantiate<GroupCell>(_layout));
    cell->Object().SetActive(true);
    // Done once for each cell; `Init` does not repeat it for a cell that it reuses.
    LocalizationUIController(cell->Object()).SetLocalizationTexts();
    return cell;
}

void GroupView::SetStaticCellsLast() {
    // Sending each one to the end in turn keeps their own order: A goes last, then B goes after A.
    for (const auto& cell : _staticCells)
        cell->Object().SetAsLastSibling();
}

void TitledGroupView::Bind(Binder& view) {
    GroupView::Bind(view);
    view.Field("groupTitle", _groupTitle);
}

void TitledGroupView::Init(int cellCount, const InitAction& initAction, const StaticInitAction& staticCellsInitAction) {
    // Reached through a plain `GroupView` as well; the titled overload does the work for both.
    Init("", cellCount, initAction, staticCellsInitAction);
}

void TitledGroupView::Init(const std::string& title, int cellCount, const InitAction& initAction,
                           const StaticInitAction& staticCellsInitAction) {
    // The class name is needed: a bare `Init` with these arguments would pick the override above,
    // which calls this overload again without end.
    GroupView::Init(cellCount, initAction, staticCellsInitAction);
    _groupTitle.SetText(title);
}

} // namespace Fablekit
