/*
 * Shows one audio message as a step of the story and moves the story on when the reader leaves it.
 * Setup chooses between the player and the card that offers the message, Open then makes the
 * element visible and wires its skip buttons, and Close takes both back. The next task is started
 * from in here, at once when the message has no data or else after a skip, so the code that shows
 * the element must not start it too.
 */
#include "VemraSDK/UI/DialogSystem/AudioMessageDialogBehaviour.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageAnimations.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageDiscovered.h"
#include "VemraSDK/UI/MediaMessages/AudioMessagePlayer.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {

void AudioMessageDialogBehaviour::Bind(Binder& view) {
    view.Field("inner", _inner);
    view.OptionalField("openAnimation", _audioMessageDialogOpenAnimation);
    view.Field("player", _audioMessagePlayer);
    view.Field("playerView", _playerView);
    view.Field("discovered", _audioMessageDiscovered);
    view.Field("internalPlayer", _internalAudioMessagePlayer);
    view.Field("skipButtons", _skipButtons);
}

bool AudioMessageDialogBehaviour::Setup(const std::string& audioPath, const std::string& audioId,
                                        const BookEntity& bookEntity) {
    const auto data = AudioMessageData::TryGetAudioMessageData(audioPath);
    if (!data) {
        // Closing comes before the next task runs, so that what the task shows does not meet this
        // element still active.
        Close();
        VemraLogger::LogError("Can't find AudioMessageData. Path: " + audioPath);
        BookManager::Instance()->RunNextTaskAuto();
        return false;
    }
    _audioId = audioId;
    // An open message shows the player view, and its data goes to _audioMessagePlayer. Any other
    // status shows the card, and the data goes to the player inside it.
    const bool open = PlayerManager::Instance()->GetAudioStatus(audioId) == MediaStatus::open;
    _playerView.SetActive(open);
    _audioMessageDiscovered->Object().SetActive(!open);
    (open ? _audioMessagePlayer : _internalAudioMessagePlayer)->Init(*data, audioId, MediaPlace::Dialog);
    // A purchase on the card is reported but does not move the story on; the reader still leaves
    // through a skip button.
    if (!open)
        _audioMessageDiscovered->Init(*data, LibraryManager::Instance()->GetAudioCost(&bookEntity, audioId), bookEntity,
                                      audioId, MediaPlace::Dialog,
                                      [this](const std::string&) { SendAnalytics(MediaShowResult::Bought); });
    return true;
}

void AudioMessageDialogBehaviour::Open() {
    _inner.SetActive(true);
    // OnSkipPressed turns input off, so it has to be turned on again here.
    _inner.SetReceivesInput(true);
    for (const Button& button : _skipButtons)
        button.SetListener([this] { OnSkipPressed(); });
    if (_audioMessageDialogOpenAnimation)
        _audioMessageDialogOpenAnimation->OnOpen();
}

void AudioMessageDialogBehaviour::Close() {
    // The skip animation ends in a callback that runs the next task, so a close from elsewhere,
    // such as a cleared scene, has to call it off.
    _skip.Kill();
    _inner.SetActive(false);
    for (const Button& button : _skipButtons)
        button.RemoveAllListeners();
}

void AudioMessageDialogBehaviour::OnSkipPressed() {
    // Input goes off first: a second tap during the animation would report the result and start
    // the skip again.
    _inner.SetReceivesInput(false);
    const bool owned = PlayerManager::Instance()->Player()->AvailableAudioMessages.Contains(_audioId);
    SendAnalytics(owned ? MediaShowResult::Owned : MediaShowResult::Skipped);
    const auto goOn = [this] {
        Close();
        BookManager::Instance()->RunNextTaskAuto();
    };
    if (_audioMessageDialogOpenAnimation)
        _skip = _audioMessageDialogOpenAnimation->OnSkip().OnComplete(goOn);
    else
        goOn();
}

void AudioMessageDialogBehaviour::SendAnalytics(MediaShowResult result) const {
    AnalyticsHelper::SendMediaShowedResult(MediaMessageType::Audio, _audioId, result);
}

} // namespace Fablekit
