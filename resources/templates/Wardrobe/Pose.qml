import QtQuick
import Fablekit

// A state of the wardrobe: the one `panel` that shows, or none. Every pose moves all the panels from wherever they
// are, so any state may cut any other short.
Clip {
    id: pose
    required property Item stage
    property string panel: ""
    property bool folded: false
    property real delay: 0
    property real seconds: 0.25

    Track { target: pose.stage; property: "main"; to: pose.panel === "main" ? 1 : 0; at: pose.delay; duration: pose.seconds; ease: Easing.OutCubic }
    Track { target: pose.stage; property: "styles"; to: pose.panel === "styles" ? 1 : 0; at: pose.delay; duration: pose.seconds; ease: Easing.OutCubic }
    Track { target: pose.stage; property: "fullItem"; to: pose.panel === "full_item" ? 1 : 0; at: pose.delay; duration: pose.seconds; ease: Easing.OutCubic }
    Track { target: pose.stage; property: "partedItem"; to: pose.panel === "parted_item" ? 1 : 0; at: pose.delay; duration: pose.seconds; ease: Easing.OutCubic }
    Track { target: pose.stage; property: "fold"; to: pose.folded ? 1 : 0; duration: pose.seconds; ease: Easing.InOutCubic }
    Track { target: pose.stage; property: "page"; to: 1; duration: pose.seconds }
}
