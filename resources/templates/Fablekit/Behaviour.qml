import QtQuick
import Fablekit

// An item that is there to carry a component: `component` names the class, properties are its fields, and
// `send("Name")` calls its actions.
Node {}
