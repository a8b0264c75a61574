pragma Singleton
import QtQuick

// The app's colours, type and measures, in design units.
QtObject {
    readonly property color night: "#1d0f29"
    readonly property color plum: "#341a47"
    readonly property color plumLight: "#553070"
    readonly property color lilac: "#c9b2dc"
    readonly property color cream: "#fdf4e5"
    readonly property color creamShade: "#f1dfc6"
    readonly property color ink: "#3a2144"
    readonly property color inkSoft: "#7c6484"
    readonly property color rose: "#ec6f92"
    readonly property color roseDeep: "#c43d6c"
    readonly property color gold: "#f7d481"
    readonly property color goldDeep: "#dc9f3c"
    readonly property color mint: "#6fd0b4"
    readonly property color veil: "#b812081c"

    readonly property font display: Qt.font({ family: "Noto Serif", bold: true, pixelSize: 84 })
    readonly property font title: Qt.font({ family: "Noto Serif", bold: true, pixelSize: 62 })
    readonly property font heading: Qt.font({ family: "Noto Serif", bold: true, pixelSize: 48 })
    readonly property font story: Qt.font({ family: "Noto Sans", pixelSize: 46 })
    readonly property font body: Qt.font({ family: "Noto Sans", pixelSize: 40 })
    readonly property font strong: Qt.font({ family: "Noto Sans", bold: true, pixelSize: 42 })
    readonly property font caption: Qt.font({ family: "Noto Sans", pixelSize: 32 })

    readonly property int margin: 48
    readonly property int gap: 28
    readonly property int radius: 40
    readonly property int touch: 120
    // The widest that a card or a column of content grows on a broad screen.
    readonly property int contentWidth: 984
}
