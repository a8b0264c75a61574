#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/UI/Groups/GroupCell.h"

namespace Fablekit {

/// A story as a row: its title with the state it is in, a sale badge, and buttons to read it or see its card.
class HistoryStoreItemBehaviour : public GroupCell {
public:
    void UpdateView() override;
    virtual void Init(const std::string& bookName);
    virtual void Run();
    virtual void ShowInfo_GUIAction();

protected:
    void Bind(Binder& view) override;
    bool OwnsFirstChapter() const;

    SceneObject _saleIcon;
    std::string _historyId;

private:
    std::string StateText() const;

    Text _title;
    Text _saleText;
};

} // namespace Fablekit
