/*
 * Shows and hides the overlay for running requests, with a visible loader or without one, and logs
 * both.
 */
#include "VemraSDK/Windows/WebRequestLoader.h"

#include "Core/Tools/VemraLogger.h"

namespace Fablekit {
namespace {

constexpr float BackdropAlpha = 0.4f;

} // namespace

void WebRequestLoader::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("loader", _loader);
    view.Field("loaderImage", _loaderImage);
}

void WebRequestLoader::Show(bool withLoader) {
    // Loader and backdrop are set on every call, so Show(false) after Show(true) removes them
    // without a Hide between.
    _loader.SetActive(withLoader);
    _loaderImage.SetAlpha(withLoader ? BackdropAlpha : 0);
    VemraLogger::Log("WebRequestLoader: SHOW");
    BaseWindow::Show();
}

void WebRequestLoader::Hide() {
    VemraLogger::Log("WebRequestLoader: HIDE");
    BaseWindow::Hide();
    _loader.SetActive(false);
}

} // namespace Fablekit
