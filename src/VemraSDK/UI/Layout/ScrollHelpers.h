#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Lets a content fitter size a scroll view's content only when there is something in it.
class ScrollContentResizeHelper : public Component {
public:
    void UpdateContentSize();

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _transform;
    Fitter _sizeFitter;
};

/// Fades a header away as the list under it scrolls: the first group by degrees, the next two at once.
class ScrollRectExt : public Component {
public:
    void ChangeValue(Vector2 position);

protected:
    void Bind(Binder& view) override;

private:
    std::vector<SceneObject> _canvasGroups;
    ScrollView _content;
    float _maxY = 1;
    float _maxY2 = 0;
};

/// A scroll view inside another. The toolkit passes a drag across the view's direction on to the views around it;
/// this tells whose the present drag is.
class ScrollRectExtention : public Component {
public:
    bool RouteToParent() const { return _routeToParent; }

    /// Calls `action` on each ancestor's component of kind `T`, the nearest first.
    template <class T, class Fn> void DoForParents(Fn action) const {
        for (SceneObject parent = Object().Parent(); parent; parent = parent.Parent())
            if (const Ref<T> handler = parent.GetComponent<T>())
                action(*handler);
    }

protected:
    void Bind(Binder& view) override;
    void Update() override;

private:
    void OnBeginDrag(Vector2 delta);
    void OnEndDrag();

    ScrollView _scroll;
    /// Where the finger came down, until it first moves.
    std::optional<Vector2> _dragStart;
    bool _routeToParent = false;
};

} // namespace Fablekit
