/*
 * Turns the Qt values behind a template's properties and action arguments into the runtime's own
 * types. A binder looks a property up on its object's item and wraps it, the reader for the
 * field's type converts it, and a reader's template error comes back with the object and field
 * named. Actions run the other way: their handlers wait by name in the object's state.
 */
#include "Platform/Runtime/Binder.h"

#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/ObjectState.h"
#include "Platform/Runtime/TemplateSource.h"

#include <QJSValue>
#include <QQmlListReference>

namespace Fablekit {
namespace {

template <class T> T BuiltIn(const QVariant& path) {
    const T asset = BuiltInResources::Load<T>(path.toString().toStdString());
    if (!asset)
        throw TemplateError("there is no built-in resource " + path.toString().toStdString());
    return asset;
}

} // namespace

// A script value is unwrapped first, so that the type tests in the readers see what it holds.
// Copies share one variant.
FieldValue::FieldValue(const QVariant& value)
    : _value(std::make_shared<QVariant>(
          value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value)) {}

// An unknown property gives an invalid variant and an unset object property a null pointer. Both
// count as absent, so an optional field keeps its default.
bool FieldValue::IsAbsent() const { return _value->isNull(); }

void FieldValue::Read(bool& to) const { to = _value->toBool(); }
void FieldValue::Read(int& to) const { to = _value->toInt(); }
void FieldValue::Read(float& to) const { to = _value->toFloat(); }
void FieldValue::Read(std::string& to) const { to = _value->toString().toStdString(); }
void FieldValue::Read(Color& to) const { to = FromQt(_value->value<QColor>()); }
void FieldValue::Read(Sprite& to) const { to = BuiltIn<Sprite>(*_value); }
void FieldValue::Read(SpriteAtlas& to) const { to = BuiltIn<SpriteAtlas>(*_value); }
void FieldValue::Read(AudioClip& to) const { to = BuiltIn<AudioClip>(*_value); }
void FieldValue::Read(AnimationCurve& to) const { Read(to.Keys); }

void FieldValue::Read(Vector2& to) const {
    // `Qt.point(3, 4)` does not convert to a size, so its 3 and 4 are repacked as width and
    // height.
    const QPointF point = _value->toPointF();
    to = FromQt(_value->canConvert<QSizeF>() ? _value->toSizeF() : QSizeF(point.x(), point.y()));
}

void FieldValue::Read(Template& to) const {
    if (auto* component = qobject_cast<QQmlComponent*>(_value->value<QObject*>()))
        to = Template(std::make_shared<Template::Source>(component));
    else if (_value->typeId() == QMetaType::QString)
        to = Template(_value->toString().toStdString());
    else
        throw TemplateError("it is not a template");
}

void FieldValue::Read(SceneObject& to) const {
    to = ObjectState::HandleOf(qobject_cast<QQuickItem*>(_value->value<QObject*>()));
    if (!to)
        throw TemplateError("it is not an item");
}

std::vector<FieldValue> FieldValue::Elements() const {
    std::vector<FieldValue> elements;
    // Typed object lists need a list reference; a script array such as `[Qt.point(0, 0)]` comes as
    // a variant list.
    if (const QQmlListReference list(*_value); list.isValid()) {
        for (qsizetype index = 0; index < list.count(); ++index)
            elements.emplace_back(QVariant::fromValue(list.at(index)));
    } else {
        for (const QVariant& element : _value->value<QVariantList>())
            elements.emplace_back(element);
    }
    return elements;
}

void Binder::Action(const std::string& name, std::function<void()> handler) const {
    AddAction(name, [handler = std::move(handler)](const FieldValue&) { handler(); });
}

// Reads the property once, so the bound field does not follow later changes.
FieldValue Binder::Find(const char* name) const { return FieldValue(_object.State().Item().property(name)); }

void Binder::AddAction(const std::string& name, std::function<void(const FieldValue&)> handler) const {
    // A second handler under the same name replaces the first.
    _object.State().actions[name] = std::move(handler);
}

void Binder::Fail(const char* name, const std::string& problem) const {
    throw TemplateError(_object.State().Describe() + ": the field \"" + name + "\" cannot be read: " + problem);
}

} // namespace Fablekit
