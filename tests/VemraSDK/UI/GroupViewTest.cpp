/*
 * Checks that a GroupView fills its column from a cell template, reuses cells between calls to
 * Init and keeps a static cell last. Cells are named by the index they are given and read back in
 * the order of the column, with hidden ones shown as dashes.
 */
#include "VemraSDK/UI/Groups/GroupView.h"
#include "Support/RuntimeTest.h"

namespace Fablekit {
namespace {

using namespace testing;

struct CountingCell : GroupCell {
    void UpdateView() override { ++updates; }
    int updates = 0;
};

using GroupViewTest = RuntimeTest;

TEST_F(GroupViewTest, ReusesItsCellsAndKeepsTheStaticOneLastAndOutOfTheirPlaces) {
    ComponentTypes::Register<GroupView, CountingCell>();
    const auto group = Make(R"(Behaviour {
        component: 'GroupView'
        property Component cellTemplate: Behaviour { component: 'CountingCell' }
        property alias cells: cells
        property list<Item> staticCells: [fixed]
        Column { id: cells; Behaviour { id: fixed; objectName: 'static'; component: 'CountingCell' } }
    })")
                           .GetComponent<GroupView>();
    const auto name = [](int index, Ref<GroupCell> cell) { cell->Object().SetName(std::to_string(index)); };
    const auto shown = [&] {
        std::string names;
        for (const SceneObject& cell : group->Object().Children().at(0).Children())
            names += cell.ActiveSelf() ? cell.Name() + " " : "- ";
        return names;
    };
    group->Init(2, name);
    group->Init(3, name);
    EXPECT_EQ(shown(), "0 1 2 static ");
    group->Init(1, name);
    group->AddCells(1, name);
    // Init(1) hides the two spare cells instead of destroying them. AddCells then appends a new
    // cell after them and counts from 0 again, hence the second "0".
    EXPECT_EQ(shown(), "0 - - 0 static ");
    group->UpdateView();
    // A count of one shows that filling the group had not called UpdateView already.
    for (const auto& cell : group->GetCells())
        EXPECT_EQ(cell.As<CountingCell>()->updates, 1);
}

} // namespace
} // namespace Fablekit
