#pragma once

#include <QImage>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/// The window with the design screen in it: 1080 by 1920 units, scaled to fit and then stretched to the window's shape.
namespace Fablekit::Stage {

void Open(QSize size, bool offscreen);
void Close();

QQmlEngine& Engine();
QQuickWindow& Window();
/// The design screen.
QQuickItem& Root();
/// Holds the objects that are made while no scene is there.
QQuickItem& LooseObjects();
/// Device pixels to a design unit.
qreal Density();

/// Moves Qt's own animations, flicks among them, to the present game time.
void AdvanceQtAnimations();
void NotePointerSelection();
void ForgetPointerEvents();

/// Offscreen, nothing is laid out or drawn until it is asked for.
bool IsOffscreen();
/// Whether the picture is as it was after the last frame, so that this frame has time to spare.
bool IsAtRest();
void Polish();
bool DrawOffscreen();
const QImage& OffscreenPicture();

} // namespace Fablekit::Stage
