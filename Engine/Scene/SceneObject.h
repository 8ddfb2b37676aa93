#pragma once

#include "Engine/Core/Maths.h"
#include "Engine/Core/Payload.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentCast.h"

#include <string>
#include <vector>

namespace Engine
{

/// Whether a search also looks at hidden objects.
enum class Inactive
{
    Skip,
    Include
};

/// What stays the same when an object changes its parent.
enum class Keep
{
    LocalPlace,
    ScreenPlace
};

/// A named rectangle in the scene's tree, with components. Destroying it destroys its components, then its children.
/// Only what hangs below the scene's root is ever active; a tree that hangs nowhere lies dormant, as templates do.
class SceneObject final : public Object
{
public:
    std::string Name;

    /// Kept across a change of scene.
    bool Persistent = false;

    /// Hangs nowhere. Scene::Create and CreateChild make one that does.
    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    // The tree.

    Ref<SceneObject> Parent() const { return m_parent; }
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::LocalPlace);
    SceneObject& CreateChild(std::string name);

    /// In drawing order. Walk a copy when the walk may change them.
    const std::vector<SceneObject*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const;
    bool IsAtOrBelow(const SceneObject& ancestor) const;

    int SiblingIndex() const;

    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// Follows a path of children's names, "Info/GoldBtn", hidden or not.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The first object of that name at any depth below this one, hidden or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    /// As Find, but each step may lie at any depth, a direct child first. Throws an Error that names what is missing.
    SceneObject& Require(std::string_view path) const;

    /// The names from the top down to this one, for messages.
    std::string Path() const;

    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// A deep copy named "...(Clone)", with the components' described fields. References that point into this tree
    /// point into the copy.
    SceneObject& Clone(const Ref<SceneObject>& parent, Keep keep = Keep::LocalPlace);

    // Components.

    const std::vector<Component*>& Components() const { return m_components; }
    Component& AddComponent(Component::Factory factory);

    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(&Component::Create<T>));
    }

    /// The first component that is a T, which may be an interface; or null.
    template <class T>
    T* FindComponent() const
    {
        for (Component* component : m_components)
        {
            if (T* found = ComponentCast<T>(component))
                return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        return FindComponent<T>();
    }

    template <class T>
    T& GetOrAddComponent()
    {
        T* found = FindComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> found = GetComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
    }

    /// On this object and those below it, in drawing order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Ref<T>> found;
        VisitComponents(inactive, [&found](Component& component) {
            if (T* match = ComponentCast<T>(&component))
                found.emplace_back(match);
        });
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        const auto found = GetComponentsInChildren<T>(inactive);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// Calls the handler of that name on each component that has one, also while the object is hidden. A handler that
    /// throws is logged. Answers whether there was a receiver.
    bool SendMessage(std::string_view name, const Payload& payload = {});

    // The rectangle. Anchors are fractions of the parent's rectangle, and the pivot one of its own. The pivot is the
    // origin of the object's space and what its positions refer to.

    Vec2 AnchorMin() const { return m_place.AnchorMin; }
    Vec2 AnchorMax() const { return m_place.AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_place.Pivot; }
    void SetPivot(Vec2 pivot);

    /// From the anchors.
    Vec2 AnchoredPosition() const { return m_place.AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_place.AnchoredPosition = position; }

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return m_place.SizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

    /// From each anchor to the corner on its side.
    Vec2 OffsetMin() const { return m_place.AnchoredPosition - m_place.SizeDelta * m_place.Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_place.SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In its own space.
    Rect LocalRect() const { return {-m_size * m_place.Pivot, m_size - m_size * m_place.Pivot}; }

    /// From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + m_place.AnchoredPosition; }
    void SetLocalPosition(Vec2 position) { m_place.AnchoredPosition = position - AnchorPoint(); }

    /// Degrees anticlockwise, read as 0 to 360.
    float Rotation() const { return m_place.Rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return m_place.Scale; }
    void SetScale(Vec2 scale) { m_place.Scale = scale; }
    void SetScale(float scale) { m_place.Scale = Vec2(scale); }

    Affine LocalToParent() const { return Affine::From(LocalPosition(), m_place.Rotation, m_place.Scale); }
    Affine LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 point) const { return LocalToScreen().Inverse() * point; }
    Vec2 ScreenPosition() const { return LocalToScreen().Origin; }
    void SetScreenPosition(Vec2 position);
    Rect ScreenRect() const { return LocalToScreen() * LocalRect(); }

    /// Its rectangle in another object's space.
    Rect BoundsIn(const SceneObject& other) const;

    Vec2 WorldPosition() const { return ScreenPosition() / ScreenUnitsPerWorldUnit; }
    void SetWorldPosition(Vec2 position) { SetScreenPosition(position * ScreenUnitsPerWorldUnit); }

    /// Its own scale times all those above it.
    Vec2 TotalScale() const;

private:
    friend class Component;
    friend class Scene;

    struct Place
    {
        Vec2 AnchorMin{0.5F, 0.5F};
        Vec2 AnchorMax{0.5F, 0.5F};
        Vec2 Pivot{0.5F, 0.5F};
        Vec2 AnchoredPosition{0, 0};
        Vec2 SizeDelta{0, 0};
        Vec2 Scale{1, 1};
        float Rotation = 0;
    };

    void OnDestroy() override;

    void Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void VisitComponents(Inactive inactive, const std::function<void(Component&)>& visit) const;
    SceneObject& CopyTree(std::vector<std::pair<Object*, Object*>>& copies);

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void RefreshSize();

    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<Component*> m_components;
    Place m_place;
    Vec2 m_size{0, 0};
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_isRoot = false;
};

}
