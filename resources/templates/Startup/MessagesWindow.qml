import QtQuick
import Fablekit

CanvasLayer {
    component: "MessagesWindow"
    order: Order.messages
    shown: false

    property alias fullScreenRaycastLocker: locker
    property alias userConsentMessage: consent
    property alias infoMessage: message

    // Lowest, so that a message which opens during a lock can still be answered.
    Blocker { id: locker; active: false }
    UserConsentMessage { id: consent }
    SimpleMessage { id: message }
}
