#pragma once

#include <stdexcept>

namespace Fablekit {

/// Something absent or destroyed was used as if it were there.
struct NullReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A lookup that must succeed found nothing.
struct KeyNotFoundError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text or a file is not in the form that its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value is not of the type it was asked for.
struct InvalidCastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A template lacks a field, an action or an animator state that the code relies on.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Fablekit
