import QtQuick
import Fablekit
import "../Story"

CanvasLayer {
    component: "WardrobeWindow"
    order: Order.wardrobe
    shown: false

    Blocker {}
    Behaviour {
        id: wardrobe
        component: ["WardrobeUIController", "SwipeDetector"]
        property alias preview: preview
        property alias stylesView: styles
        property alias currentItemView: items
        property alias toggles: toggles
        property alias premiumEffect: twinkles
        property alias background: background
        property bool busy: false

        anchors.fill: parent
        opacity: stage.room
        enabled: !busy
        clip: true

        WardrobeAnimations {
            id: stage
            preview: preview
            onApplied: premium => (premium ? shower : sparks).play()
        }

        NightSky {}
        Picture { id: background; anchors.fill: parent; fill: Picture.Crop }
        Picture { anchors.centerIn: twinkles; width: 1500; height: 1500; source: "story/glow"; opacity: 0.45 }
        CharacterView {
            id: preview
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            height: Math.min(parent.height * 0.95, 2100)
        }
        Panel {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 420
            color: "#001d0f29"
            endColor: "#e61d0f29"
        }
        Twinkles { id: twinkles; anchors.horizontalCenter: parent.horizontalCenter; y: preview.y + 150; width: 860; height: 1100 }
        Burst { id: sparks; anchors.centerIn: twinkles; color: Theme.cream; reach: 460 }
        Burst { id: shower; anchors.centerIn: twinkles; count: 36; reach: 700; sparkSize: 110 }

        Behaviour {
            id: toggles
            component: "WardrobeTogglesController"
            property alias arrowsFull: arrowsFull
            property alias arrowsParted: arrowsParted
            property alias togglesParent: dots
            property Component toggleTemplate: Panel {
                property bool checked: false
                width: checked ? 48 : 22
                height: 22
                radius: 11
                color: checked ? Theme.gold : "#a0fdf4e5"
            }
            anchors.fill: parent

            Arrows { id: arrowsFull; wardrobe: wardrobe; reveal: stage.fullItem }
            Arrows { id: arrowsParted; wardrobe: wardrobe; reveal: stage.partedItem }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: fullItem.y - 76
                width: dots.width + 40
                height: 50
                scale: Math.min(1, 680 / width)
                offsetY: -(fullItem.height - 40) * stage.fold
                opacity: Math.max(stage.fullItem, stage.partedItem)
                radius: height / 2
                color: "#b01d0f29"

                Row { id: dots; anchors.centerIn: parent; spacing: 14 }
            }
        }

        Sheet {
            id: main
            component: "WardrobeMainGroupViewController"
            reveal: stage.main
            fold: stage.fold
            onFoldClicked: main.send("ShowHide")

            SheetTitle { textKey: "wardrobe_title" }
            Row {
                spacing: 20
                Button {
                    objectName: "wardrobe_hairstyles"
                    width: (main.innerWidth - 20) / 2
                    icon: "icons/comb"
                    textKey: "hairstyles"
                    onClicked: wardrobe.send("HairStylesClick_GUIAction")
                }
                Button {
                    objectName: "wardrobe_outfits"
                    width: (main.innerWidth - 20) / 2
                    icon: "icons/hanger"
                    textKey: "outfitstyles"
                    onClicked: wardrobe.send("OutfitsStylesClick_GUIAction")
                }
            }
        }

        Sheet {
            id: styles
            component: "WardrobeItemsStylesViewController"
            property list<Item> elements: [style0, style1, style2, style3]
            property alias headerText: stylesHeader
            property alias moreButton: more
            property Item moreText: more.label
            property bool empty: false
            reveal: stage.styles
            fold: stage.fold
            onFoldClicked: styles.send("ShowHide")

            SheetTitle { id: stylesHeader }
            Node {
                width: styles.innerWidth
                height: more.active || style2.active ? 276 : 128
                opacity: stage.page
                offsetX: 40 * (1 - stage.page)

                Flow {
                    width: parent.width
                    spacing: 20
                    StyleButton { id: style0; wardrobe: wardrobe; alone: !style1.active }
                    StyleButton { id: style1; wardrobe: wardrobe }
                    StyleButton { id: style2; wardrobe: wardrobe; alone: !style3.active }
                    StyleButton { id: style3; wardrobe: wardrobe }
                }
                Label { anchors.centerIn: parent; visible: styles.empty; textKey: "wardrobe_no_styles"; color: Theme.inkSoft }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                Button {
                    objectName: "wardrobe_back_to_main"
                    width: (styles.innerWidth - 20) / 2
                    look: Button.Outline
                    textKey: "wardrobe_back"
                    onClicked: wardrobe.send("BackToMainClick_GuiAction")
                }
                Button {
                    id: more
                    objectName: "wardrobe_more"
                    width: (styles.innerWidth - 20) / 2
                    icon: "icons/next"
                    onClicked: styles.send("MoreClick_GUIAction")
                }
            }
        }

        Behaviour {
            id: items
            component: "WardrobeCurrentItemViewController"
            property alias fullView: fullItem
            property alias partedView: partedItem
            anchors.fill: parent

            ItemSheet {
                id: fullItem
                isFullView: true
                reveal: stage.fullItem
                fold: stage.fold
                onFoldClicked: items.send("FullShowHide_GUIAction")
                onBackClicked: wardrobe.send("BackToStyles_GUIAction")
            }
            ItemSheet {
                id: partedItem
                reveal: stage.partedItem
                fold: stage.fold
                onFoldClicked: items.send("PartedShowHide_GUIAction")
            }
        }

        IconButton {
            objectName: "wardrobe_back_to_story"
            x: 20
            y: 20
            opacity: Math.min(1, stage.main + stage.styles + stage.fullItem)
            visible: opacity > 0
            icon: "icons/back"
            onClicked: wardrobe.send("BackToStoryClick_GuiAction")
        }
        IconButton {
            objectName: "wardrobe_back_to_library"
            x: 20
            y: 20
            opacity: stage.partedItem
            visible: opacity > 0
            icon: "icons/back"
            onClicked: wardrobe.send("BackToLibrary_GUIAction")
        }
    }
}
