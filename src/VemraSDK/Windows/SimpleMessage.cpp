#include "VemraSDK/Windows/SimpleMessage.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {
namespace {

const char* IconName(E_UiMessageType type) {
    switch (type) {
    case E_UiMessageType::Error:
        return "error";
    case E_UiMessageType::BundleError:
        return "bundle_error";
    case E_UiMessageType::BookError:
        return "book_error";
    default:
        return nullptr;
    }
}

} // namespace

void SimpleMessage::Bind(Binder& view) {
    view.Field("title", _title);
    view.Field("icon", _icon);
    view.Field("text", _text);
    view.Field("btnText", _btnText);
    view.Field("btn", _btn);
    view.Field("inner", _inner);
    view.Field("backButton", _backButton);
    view.Field("icons", _icons);
}

void SimpleMessage::Init(const std::string& title, const std::string& text, const std::string& btnText,
                         E_UiMessageType messageType, Action action, Action closeButtonAction) {
    _title.SetText(title);
    _text.SetText(text);
    _btnText.SetText(btnText);
    _btn.SetListener([action] { Invoke(action); });
    _backButton.SetActive(closeButtonAction != nullptr);
    _backButton.SetListener([closeButtonAction] { Invoke(closeButtonAction); });

    _icon.SetActive(messageType != E_UiMessageType::Info);
    if (const char* name = IconName(messageType)) {
        _icon.SetSprite(_icons.GetSprite(name));
        _icon.SetNativeSize();
    }
}

} // namespace Fablekit
