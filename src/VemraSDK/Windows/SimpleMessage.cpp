/*
 * Fills one reusable message box with texts, an icon and the actions of its buttons. The keyed
 * Init looks its texts up, hands them to the Init that takes ready texts, and then ties the labels
 * to their keys. The message type decides whether the icon shows and, through the table of names,
 * which sprite of the atlas it takes.
 */
#include "VemraSDK/Windows/SimpleMessage.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

#include <algorithm>

namespace Fablekit {
namespace {

struct MessageIcon {
    E_UiMessageType Type;
    const char* Sprite;
};

// Info has no entry: its icon is hidden, so IconName gives null and no sprite is looked up.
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
    // Texts given as they are must not be replaced by the table's.
    for (const Text& label : {_title, _text, _btnText})
        label.SetKey("");
    _btn.SetListener([action] { Invoke(action); });
    _backButton.SetActive(closeButtonAction != nullptr);
    _backButton.SetListener([closeButtonAction] { Invoke(closeButtonAction); });

    _icon.SetActive(messageType != E_UiMessageType::Info);
    if (const char* name = IconName(messageType)) {
        _icon.SetSprite(_icons.GetSprite(name));
        // Without this the image would keep the size it had for an earlier message's sprite.
        _icon.SetNativeSize();
    }
}

void SimpleMessage::Init(const MessageKeys& keys, E_UiMessageType messageType, Action action,
                         Action closeButtonAction) {
    Init(UiText(keys.Title), UiText(keys.Text), UiText(keys.Button), messageType, std::move(action),
         std::move(closeButtonAction));
    // Must come after the call above, which clears the keys. Set before it, they would be lost and
    // the labels would not follow the table.
    _title.SetKey(keys.Title);
    _text.SetKey(keys.Text);
    _btnText.SetKey(keys.Button);
}

} // namespace Fablekit
