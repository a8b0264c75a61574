#pragma once

namespace Fablekit {

/// Anything of the story scene, or any popup, that opens and closes.
class IDialogElement {
public:
    virtual ~IDialogElement() = default;
    virtual void Close() = 0;
    virtual void Open() = 0;
};

} // namespace Fablekit
