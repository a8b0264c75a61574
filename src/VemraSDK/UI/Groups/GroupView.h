#pragma once

#include "VemraSDK/UI/Groups/GroupCell.h"

namespace Fablekit {

/// A list of cells made from one template. A refill hides and reuses the cells it has and makes only those it lacks.
/// The template's static cells always follow the regular ones and never take their places.
class GroupView : public Component {
public:
    using InitAction = std::function<void(int index, Ref<GroupCell> cell)>;
    using StaticInitAction = std::function<void(Ref<GroupCell> cell)>;

    virtual void Init(int cellCount, const InitAction& initAction, const StaticInitAction& staticCellsInitAction = {});
    virtual void AddStaticCells(const StaticInitAction& staticCellsInitAction);
    /// Appends new cells; the indexes count them from 0.
    void AddCells(int cellCount, const InitAction& initAction);
    /// Refreshes every cell, the hidden ones too.
    void UpdateView();
    /// The regular cells, then the static ones once the list has been filled.
    std::vector<Ref<GroupCell>> GetCells() const;

protected:
    void Bind(Binder& view) override;

private:
    Ref<GroupCell> MakeCell();
    void SetStaticCellsLast();

    Template _cellTemplate;
    SceneObject _layout;
    std::vector<Ref<GroupCell>> _staticCells;
    std::vector<Ref<GroupCell>> _cells;
    bool _staticCellsAdded = false;
};

/// A list of cells under a title.
class TitledGroupView : public GroupView {
public:
    void Init(int cellCount, const InitAction& initAction, const StaticInitAction& staticCellsInitAction = {}) override;
    void Init(const std::string& title, int cellCount, const InitAction& initAction,
              const StaticInitAction& staticCellsInitAction = {});

protected:
    void Bind(Binder& view) override;

private:
    Text _groupTitle;
};

} // namespace Fablekit
