import QtQuick
import Fablekit

// A currency's icon with a large number.
Price {
    size: 96
    spacing: 18
    color: Theme.ink
}
