/*
 * Compiles templates and makes items from them. A named template is compiled once and kept by the
 * engine, while one made from text travels in its Source. Both end in Instantiate, which begins
 * the item, gives it a parent, completes it and wakes its components, in that order.
 */
#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/ObjectState.h"
#include "Platform/Quick/Stage.h"
#include "Platform/Runtime/TemplateSource.h"
#include "Platform/Runtime/World.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Fablekit {
namespace {

QQmlComponent* Load(const std::string& name) {
    QQmlEngine& engine = Stage::Engine();
    // The engine's direct children serve as the cache, with the template's name as object name. A
    // template that failed to compile stays there too, so each later use reports the same error.
    if (auto* known = engine.findChild<QQmlComponent*>(ToQt(name), Qt::FindDirectChildrenOnly))
        return known;
    auto* component = new QQmlComponent(&engine, QUrl(ToQt("qrc:/templates/" + name + ".qml")), &engine);
    component->setObjectName(ToQt(name));
    return component;
}

} // namespace

Template Template::FromText(const std::string& qml) {
    auto* component = new QQmlComponent(&Stage::Engine(), &Stage::Engine());
    component->setData(QByteArray::fromStdString(qml), QUrl("qrc:/templates/Inline/Inline.qml"));
    return Template(std::make_shared<Source>(component));
}

void Template::Prepare() const {
    if (!_source && !_name.empty())
        Load(_name);
}

SceneObject Template::Instantiate(const SceneObject& parent) const {
    QQuickItem& parentItem = parent.State().Item();
    QQmlComponent* component = _source ? _source->component.data() : (_name.empty() ? nullptr : Load(_name));
    if (!component)
        throw NullReferenceError("The template is absent");
    QQmlContext* context = component->creationContext();
    // Between beginCreate and completeCreate the bindings have not yet run, so the item already
    // has its parent when they are first evaluated. A component with a creation context of its own
    // is made in it, so that it sees the names around its declaration.
    QObject* made =
        component->isReady() ? component->beginCreate(context ? context : Stage::Engine().rootContext()) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item)
        throw TemplateError("The template " + _name + " is broken: " + component->errorString().toStdString());
    ObjectState::Adopt(parentItem, *item);
    component->completeCreate();
    const SceneObject object = ObjectState::HandleOf(item);
    World::Wake(object);
    return object;
}

} // namespace Fablekit
