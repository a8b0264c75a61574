#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The badge that counts media items which were discovered and not yet bought.
class AvailableItemsCounter : public Component {
public:
    enum class ItemType { Photo, Audio, Both };

    void Init(std::vector<std::string> photoIds, std::vector<std::string> audioIds);
    void Refresh();

protected:
    void Bind(Binder& view) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int GetNumber() const;

    SceneObject _view;
    Text _text;
    ItemType _itemType = ItemType::Both;
    std::vector<std::string> _photoIds;
    std::vector<std::string> _audioIds;
    bool _wasInitialized = false;
};

} // namespace Fablekit
