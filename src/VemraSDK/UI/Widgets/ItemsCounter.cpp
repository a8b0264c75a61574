/*
 * Shows a value and its maximum as text, such as 3 / 10, and rewrites that text on every change.
 */
#include "VemraSDK/UI/Widgets/ItemsCounter.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void ItemsCounterBase::Init(int value, int max) {
    _value = value;
    _max = max;
}

void SlashItemsCounter::Bind(Binder& view) { view.Field("label", _text); }

void SlashItemsCounter::Init(int value, int max) {
    // The base stores the numbers first, because UpdateText takes no arguments and prints whatever
    // _value and _max hold.
    ItemsCounterBase::Init(value, max);
    UpdateText();
}

void SlashItemsCounter::Refresh(int value) {
    ItemsCounterBase::Refresh(value);
    UpdateText();
}

void SlashItemsCounter::ChangeMax(int max) {
    ItemsCounterBase::ChangeMax(max);
    UpdateText();
}

void SlashItemsCounter::UpdateText() const { _text.SetText(Format("{0} / {1}", _value, _max)); }

} // namespace Fablekit
