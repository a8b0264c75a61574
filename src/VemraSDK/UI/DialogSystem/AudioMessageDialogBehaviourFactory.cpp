#include "VemraSDK/UI/DialogSystem/AudioMessageDialogBehaviourFactory.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/DialogSystem/AudioMessageDialogBehaviour.h"
#include "VemraSDK/Windows/LocalizationUIController.h"

namespace Fablekit {

void AudioMessageDialogBehaviourFactory::Bind(Binder& view) {
    view.Field("elementParent", _parent);
    view.Field("elementTemplate", _template);
}

void AudioMessageDialogBehaviourFactory::WarmUp() {
    if (_dirty)
        Clean();
    if (!_instance)
        CreateInstance();
}

Ref<AudioMessageDialogBehaviour> AudioMessageDialogBehaviourFactory::Get() {
    WarmUp();
    _dirty = true;
    LocalizationUIController(_instance->Object()).SetLocalizationTexts();
    return _instance;
}

// An element that has been handed out is replaced by a fresh one of the same template, which shows the same art.
void AudioMessageDialogBehaviourFactory::Foresee(ComingPictures& coming) const {
    if (_instance)
        coming.AddBuiltIn(_instance->Object());
}

void AudioMessageDialogBehaviourFactory::CreateInstance() {
    _instance = _template.Instantiate<AudioMessageDialogBehaviour>(_parent);
    _instance->Close();
}

void AudioMessageDialogBehaviourFactory::Clean() {
    _instance->Object().Destroy();
    _instance = nullptr;
    _dirty = false;
}

} // namespace Fablekit
