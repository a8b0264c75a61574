import QtQuick
import Fablekit

StoryRow {
    component: "MinistoryLibraryCell"
    property alias lockedMask: lockedMask

    LockedMask { id: lockedMask }
}
