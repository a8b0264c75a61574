#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The kind of a message, which picks its picture. The last three are the server's own refusals.
enum class E_UiMessageType { Info, Error, BundleError, BookError, Maintenance, UserBanned, AccountUsedElsewhere };

/// The keys of a message's texts in the table of interface texts.
struct MessageKeys {
    std::string Title;
    std::string Text;
    std::string Button;
};

/// The message box: an icon, a title, a text and one button. It never closes itself.
class SimpleMessage : public Component, public IDialogElement {
public:
    /// The close button shows only when it has an action.
    void Init(const std::string& title, const std::string& text, const std::string& btnText,
              E_UiMessageType messageType, Action action, Action closeButtonAction);
    /// The same with texts of the table, which follow it when it is loaded again, as the window's other labels do.
    void Init(const MessageKeys& keys, E_UiMessageType messageType, Action action, Action closeButtonAction);

    void Open() override { _inner.SetActive(true); }
    void Close() override { _inner.SetActive(false); }
    bool IsOpen() const { return _inner.ActiveSelf(); }

protected:
    void Bind(Binder& view) override;

private:
    Text _title;
    Image _icon;
    Text _text;
    Text _btnText;
    Button _btn;
    SceneObject _inner;
    Button _backButton;
    SpriteAtlas _icons;
};

} // namespace Fablekit
