import QtQuick
import Fablekit

// As tall as what it holds.
Node {
    property bool fitting: true

    implicitHeight: fitting ? childrenRect.height : 0
}
