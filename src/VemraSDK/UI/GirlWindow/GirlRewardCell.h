#pragma once

#include "Platform/Ui/Tween.h"
#include "VemraSDK/UI/Groups/GroupCell.h"

namespace Fablekit {

/// A photo that a girl gives at some level: locked, newly earned or open.
class GirlRewardCell : public GroupCell {
public:
    std::function<void(Ref<GirlRewardCell> cell, const std::string& rewardId)> cellClicked;

    virtual const std::string& RewardId() const { return _photoId; }
    virtual void Init(const std::string& photoId, const std::string& bookId);
    void UpdateView() override;
    virtual void SetOpen();
    void SetActive() { SetLook(Look::Active); }
    void SetLocked() { SetLook(Look::Locked); }
    /// Floats a hint up from the cell.
    void ShowLockedText();
    virtual void GUIAction_OnClick() { Invoke(cellClicked, Ref(this), _photoId); }

protected:
    enum class Look { Locked, Active, Open };

    void Bind(Binder& view) override;
    void SetLook(Look look);

    Image _icon;
    std::string _photoId;
    std::string _bookId;

private:
    SceneObject _cellBackground;
    SceneObject _lockedGO;
    SceneObject _activeGO;
    SceneObject _iconMask;
    Text _lockedText;
    Tween _lockedTextAnimation;
};

/// A girl's mini-story. `Init` takes the mini-story's id and the name of its picture.
class GirlMinistoryCell : public GirlRewardCell {
public:
    void UpdateView() override;
    void SetOpen() override;

protected:
    void Bind(Binder& view) override;

private:
    Text _title;
    Text _description;
};

/// The chapter whose ownership opens a mini-story.
inline std::string FirstChapterOf(const std::string& ministoryId) { return ministoryId + "_ch1"; }

} // namespace Fablekit
