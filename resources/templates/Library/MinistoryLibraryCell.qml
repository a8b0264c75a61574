import QtQuick

StoryRow {
    component: "MinistoryLibraryCell"
    property alias lockedMask: lockedMask

    LockedMask { id: lockedMask }
}
