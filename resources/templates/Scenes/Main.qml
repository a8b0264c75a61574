import QtQuick
import Fablekit

// The windows are not here: GUIController makes each one when it is first needed.
Node {
    anchors.fill: parent

    Behaviour { component: "GameManager" }
    Behaviour { component: "CorvaneSDKManager" }
    Behaviour { component: "TutorialController" }
    Behaviour { component: "SlotMachineController" }
    Behaviour { component: "GUIController"; anchors.fill: parent }
    Behaviour { component: "LoadingController" }
}
