import QtQuick
import Fablekit

// A popup card that its component opens and closes through `inner` and `animator`.
Behaviour {
    default property alias content: inner.content
    property alias inner: inner
    property alias animator: animator
    property alias canvas: canvas
    property alias icon: inner.icon
    property alias closeName: inner.closeName
    signal closeClicked

    id: view
    anchors.fill: parent

    // A popup that is about to open may be made ready with its layer off, out of the window.
    CanvasLayer {
        id: canvas
        anchors.fill: parent

        PopupCard { id: inner; active: false; onCloseClicked: view.closeClicked() }
    }
    PopupAnimator { id: animator; view: inner; card: inner.card }
}
