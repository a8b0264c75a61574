#include "VemraSDK/Windows/SimpleMessage.h"

#include "Platform/Runtime/Binder.h"

#include <algorithm>

namespace Fablekit {
namespace {

struct MessageIcon {
    E_UiMessageType Type;
    const char* Sprite;
};

constexpr MessageIcon Icons[] = {
    {E_UiMessageType::Error, "error"},          {E_UiMessageType::BundleError, "bundle_error"},
    {E_UiMessageType::BookError, "book_error"}, {E_UiMessageType::Maintenance, "maintenance"},
    {E_UiMessageType::UserBanned, "banned"},    {E_UiMessageType::AccountUsedElsewhere, "account_used"},
};

const char* IconName(E_UiMessageType type) {
    const auto icon = std::ranges::find(Icons, type, &MessageIcon::Type);
    return icon == std::end(Icons) ? nullptr : icon->Sprite;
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
