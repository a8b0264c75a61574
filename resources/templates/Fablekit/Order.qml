pragma Singleton
import QtQuick

// The `order` of each window's canvas: a higher one lies over a lower one.
QtObject {
    readonly property int library: 10
    readonly property int story: 20
    readonly property int wardrobe: 30
    readonly property int slots: 40
    readonly property int bookGirls: 50
    readonly property int girl: 60
    readonly property int bookCard: 70
    readonly property int media: 80
    readonly property int photo: 90
    readonly property int rewards: 95
    readonly property int currency: 100
    readonly property int settings: 120
    readonly property int popups: 130
    readonly property int preloader: 140
    readonly property int downloadBar: 150
    readonly property int requestOverlay: 160
    readonly property int messages: 170
    readonly property int developer: 180
}
