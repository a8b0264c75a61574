import QtQuick
import Fablekit

// Scrolls its one child, usually a Column or a Row. A drag across its direction goes to the scroll view around it.
Flickable {
    id: view

    property bool horizontal: false
    readonly property Item body: contentItem.children.length > 0 ? contentItem.children[0] : null

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 5000
    maximumFlickVelocity: 7000
    contentWidth: horizontal && body ? body.width + 2 * body.x : width
    contentHeight: !horizontal && body ? body.height + 2 * body.y : height
}
