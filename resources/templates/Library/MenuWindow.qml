import QtQuick
import Fablekit
import "../Slots"

CanvasLayer {
    id: window
    component: "MenuWindow"
    order: Order.library
    shown: false
    property alias mainCanvasGroup: mainGroup
    property list<Item> additionalCanvases: [closedBookCanvas]
    property list<Item> pages: [yourBooks, allBooks, dating]
    property alias bookBanner: banner
    property alias pagesSwitcher: switcher
    property alias animatedBook: animatedBook

    Node {
        id: mainGroup
        // The top book fades as it goes under the header, and its words go once half of it has.
        component: "ScrollRectExt"
        property list<Item> canvasGroups: [banner, banner.title, banner.play]
        property alias scroll: scroll
        property real maxY: banner.height
        property real maxY2: banner.height / 2

        anchors.fill: parent
        opacity: 0

        NightSky {}
        Item {
            id: header
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.contentWidth
            height: 170

            Label { anchors.verticalCenter: parent.verticalCenter; textKey: "library_title"; font: Theme.title; fontSize: 70; color: Theme.cream }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 12

                SlotButton {}
                IconButton { objectName: "rewards"; icon: "icons/gift"; iconColor: Theme.gold; onClicked: window.send("GUIAction_RewardsClick") }
                IconButton { objectName: "settings"; icon: "icons/settings"; onClicked: window.send("GUIAction_SettingsClick") }
            }
        }
        ScrollView {
            id: scroll
            anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            onContentYChanged: mainGroup.send("ChangeValue")

            Item {
                id: scrollContent
                x: (scroll.width - width) / 2
                width: Theme.contentWidth

                BannerCell { id: banner }
                Behaviour {
                    id: switcher
                    component: "PagesSwitcher"
                    property alias buttonBackground: highlight
                    property list<Item> pageButtons: [yourBooksTab, allBooksTab, datingTab]
                    property Item pagesMain: switcher
                    property real buttonsGroupSize: Theme.touch + 44
                    property alias scrollContent: scrollContent
                    // The banner above the pages, and room for the currency bar below them.
                    property real baseWindowScrollHeight: y + 210
                    property alias scroll: scroll

                    y: banner.active ? banner.height + 36 : 0
                    width: parent.width

                    Panel {
                        width: parent.width
                        height: Theme.touch
                        radius: height / 2
                        color: "#901d0f29"
                        borderColor: "#30c9b2dc"
                        borderWidth: 2

                        Panel { id: highlight; x: 10; y: 10; radius: height / 2; color: Theme.rose; endColor: Theme.roseDeep }
                        PageButton { id: yourBooksTab; objectName: "tab_your_books"; place: 0; page: yourBooks; textKey: "library_tab_your_books" }
                        PageButton { id: allBooksTab; objectName: "tab_all_books"; place: 1; page: allBooks; textKey: "library_tab_all_books" }
                        PageButton { id: datingTab; objectName: "tab_dating"; place: 2; page: dating; textKey: "library_tab_dating" }
                    }
                    YourBooksPage { id: yourBooks; y: switcher.buttonsGroupSize; overhang: scrollContent.x }
                    AllBooksPage { id: allBooks; y: switcher.buttonsGroupSize; overhang: scrollContent.x }
                    DatingStoriesPage { id: dating; y: switcher.buttonsGroupSize }
                }
            }
        }
        Panel { anchors.top: header.bottom; width: parent.width; height: 3; visible: !scroll.atYBeginning; color: "#50f7d481" }
        CanvasLayer {
            id: closedBookCanvas
            anchors.fill: parent

            Behaviour {
                id: animatedBook
                component: "AnimatedClosedBook"
                property alias bookIcon: closedBook
                property Item textTransform: yourBooksTab.buttonText
                property point startPosition: Qt.point(0, 0)
                // The middle of the first tab.
                property point endPosition: Qt.point(-328, -366)

                anchors.horizontalCenter: parent.horizontalCenter
                y: header.height
                width: banner.width
                height: banner.height

                Picture { id: closedBook; anchors.fill: parent; fill: Picture.Crop; radius: Theme.radius }
            }
        }
    }
}
