#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// How many items there are of a possible number. A subclass shows them.
class ItemsCounterBase : public Component {
public:
    virtual void Init(int value, int max);
    virtual void Refresh(int value) { _value = value; }
    virtual void ChangeMax(int max) { _max = max; }

protected:
    ItemsCounterBase() = default;

    int _value = 0;
    int _max = 0;
};

/// Shows "3 / 12".
class SlashItemsCounter : public ItemsCounterBase {
public:
    void Init(int value, int max) override;
    void Refresh(int value) override;
    void ChangeMax(int max) override;

protected:
    void Bind(Binder& view) override;

private:
    void UpdateText() const;

    Text _text;
};

} // namespace Fablekit
