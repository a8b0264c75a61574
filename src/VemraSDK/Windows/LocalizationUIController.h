#pragma once

#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A label and the key of the interface text that it shows.
struct LocalizationUIEntity {
    std::string LocalizationKey;
    Text TextBox;

    void SetLocaleText(const std::string& text) const { TextBox.SetText(text); }
};

/// Fills every label at or below an object that has a `textKey`.
class LocalizationUIController {
public:
    LocalizationUIController() = default;
    explicit LocalizationUIController(SceneObject root) : _root(std::move(root)) {}

    /// Looked up on every call, so cells made since the last one are among them.
    std::vector<LocalizationUIEntity> LocalizationUiEntities() const;
    void SetLocalizationTexts() const;

private:
    SceneObject _root;
};

} // namespace Fablekit
