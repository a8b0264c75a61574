import QtQuick
import Fablekit
import "../Startup"

Node {
    anchors.fill: parent

    Behaviour { id: runner; component: "CoroutineRunner" }
    Behaviour { component: "ZorvikHandler" }
    Behaviour { component: "GameBootstrap" }

    PreloaderWindow { id: preloader }
    DownloadBar { id: downloadBar }
    MessagesWindow { id: messages }

    Behaviour {
        component: "BootstrapInstaller"
        property Item coroutineRunner: runner
        property Item mainPreloader: preloader
        property Item messagesWindow: messages
        property Item downloadProgressController: downloadBar
    }
}
