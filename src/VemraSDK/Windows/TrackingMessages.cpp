/*
 * Shows and hides the tracking messages with a fade, during which their buttons change scale. Show
 * and Hide both go through Animate, which keeps one animation at a time. The callbacks live only
 * until Hide, so they have to be set again before the next showing.
 */
#include "VemraSDK/Windows/TrackingMessages.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

void TrackingMessage::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("canvasGroup", _canvasGroup);
    // Optional, because a message without such buttons simply fades.
    view.OptionalField("buttonsForAnimation", _buttonsForAnimation);
    view.Action("GUIAction_AcceptClick", [this] { GUIAction_AcceptClick(); });
    view.Action("GUIAction_CancelClick", [this] { GUIAction_CancelClick(); });
    view.Action("GUIAction_OnInfoClick", [this] { GUIAction_OnInfoClick(); });
    view.Action("Hide", [this] { Hide(); });
}

void TrackingMessage::SetCallbacks(Action onAccept, Action onCancel, Action onInfoClick) {
    _onAccept = std::move(onAccept);
    _onCancel = std::move(onCancel);
    _onInfoClick = std::move(onInfoClick);
}

void TrackingMessage::Show() {
    BaseWindow::Show();
    Animate(0, 1, Ease::OutBack);
}

void TrackingMessage::Hide() {
    // Dropped before the fade begins, so a press on the fading window finds no callback.
    SetCallbacks({}, {}, {});
    Animate(1, 0, Ease::InBack).OnComplete([this] { BaseWindow::Hide(); });
}

Tween TrackingMessage::Animate(float from, float to, Ease buttonsEase) {
    // Two animations at once would pull the same alpha and scales in opposite directions.
    _animation.Kill();
    _canvasGroup.SetAlpha(from);
    const Sequence sequence = Sequence(Object()).Append(Tweens::Fade(_canvasGroup, to, _fadeSeconds));
    for (const SceneObject& button : _buttonsForAnimation) {
        button.SetScale(from);
        // Joined, the scaling runs alongside the fade instead of after it.
        sequence.Join(Tweens::Scale(button, to, _fadeSeconds).SetEase(buttonsEase));
    }
    return _animation = sequence;
}

void TrackingReminderMessage::Bind(Binder& view) {
    TrackingMessage::Bind(view);
    view.Field("crystalsCountText", _crystalsCountText);
    view.Field("chapterCountText", _chapterCountText);
}

void TrackingReminderMessage::Init(Action onAccept, Action onCancel, Action onInfoClick) {
    SetCallbacks(std::move(onAccept), std::move(onCancel), std::move(onInfoClick));
    const PlayerEntity* player = PlayerManager::Instance()->Player();
    // Both counts are read here once; a later change shows only after another Init.
    _crystalsCountText.SetText(Strings::From(player->Crystals));
    _chapterCountText.SetText(Strings::From(player->AvailableChapters.size()));
}

} // namespace Fablekit
