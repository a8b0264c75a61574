#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// What the reward popups share: a title, a text and a claim button that works once for each filling.
class ClaimPopup : public Component, public IDialogElement {
public:
    void Open() override;
    /// Also hides the request overlay.
    void Close() override;

protected:
    void Bind(Binder& view) override;
    void Fill(const std::string& title, const std::string& text, Action action);

private:
    SceneObject _view;
    Text _title;
    Text _text;
    Button _button;
    Animator _animator;
};

/// Presents an amount of one currency.
class RewardPopupController : public ClaimPopup {
public:
    void Init(const std::string& title, const std::string& text, int count, bool rewardIconActive, Action action);

protected:
    void Bind(Binder& view) override;

    Text _count;

private:
    SceneObject _rewardIconGO;
    SceneObject _backButton;
};

/// Presents keys and crystals in compensation for a fault.
class TechRewardPopupController : public ClaimPopup {
public:
    void Init(const std::string& title, const std::string& text, int countKeys, int countCrystals, Action action);

protected:
    void Bind(Binder& view) override;

private:
    Text _countKeys;
    Text _countCrystals;
};

} // namespace Fablekit
