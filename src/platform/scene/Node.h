#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/LayoutBox.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Blueprint;

/// A named thing in the scene: a place relative to its parent, the components that give it looks and behaviour, and its
/// children, which it owns. Nodes are made from blueprints. A destroyed node is gone at the end of the frame; whoever
/// may outlive it holds a NodeRef.
class Node {
public:
    explicit Node(std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// The names from the scene's top down to this node, joined by "/".
    std::string GetPath() const;

    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    // The tree.

    /// The nodes at the top of a scene have the stage's root as their parent.
    Node* GetParent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& GetChildren() const { return m_Children; }

    /// The descendant at a path of names such as "View/Title/Text", active or not; null when there is none.
    Node* Find(std::string_view path) const;

    /// As Find, for a child that the layout promises. Throws std::logic_error, naming the path, when it is missing.
    Node& At(std::string_view path) const;

    /// Builds the blueprint as the last child and, if that is active, wakes it.
    Node& Instantiate(const Blueprint& blueprint);

    /// A new last child made from the blueprint that `model` was made from: it is as `model` was at first.
    Node& InstantiateCopyOf(const Node& model);

    /// To the front of its parent's children, where it is drawn behind the others; or to the end, on top.
    void MoveToFirst();
    void MoveToLast();

    /// Deactivates the node now and removes it at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);

    /// The node and its children stay through scene loads. For nodes at the top of a scene.
    void KeepAcrossScenes() { m_Kept = true; }

    void SetActive(bool active);
    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Graphic, T>)
            m_Graphics.push_back(component);
        Adopt(std::unique_ptr<Component>(component));
        return *component;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The T of this node or of the nearest parent that has one, or null.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParents<T>();
    }

    /// The T that the layout promises at a path, or on this node: `view.At<Text>("Title/Text")`. Throws as At does.
    template <class T>
    T& At(std::string_view path = {}) const {
        const Node& node = At(path);
        T* component = node.Get<T>();
        if (!component)
            node.ThrowMissing("a component");
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return m_Components; }
    const std::vector<Graphic*>& GetGraphics() const { return m_Graphics; }

    // Place and looks.

    /// Of the node's centre, in its parent's space.
    Vec2 GetPosition() const { return m_Anchor + m_Offset; }
    void SetPosition(Vec2 position) { Place(m_Offset, position - m_Anchor); }

    /// Relative to where the canvas's layout puts the node. The same as the position for a centred node and in the
    /// world.
    Vec2 GetAnchoredPosition() const { return m_Offset; }
    void SetAnchoredPosition(Vec2 position) { Place(m_Offset, position); }

    /// In field units; on a canvas, in canvas units from the canvas's centre.
    Vec2 GetWorldPosition() const { return GetWorldTransform().origin; }
    void SetWorldPosition(Vec2 position);

    /// Along the line of sight. Only cameras care: they see what is deeper than they are.
    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    /// In degrees, anticlockwise.
    float GetRotation() const { return m_Rotation; }
    void SetRotation(float degrees) { Place(m_Rotation, degrees); }

    Vec2 GetScale() const { return m_Scale; }
    void SetScale(Vec2 scale) { Place(m_Scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }

    /// Fades the node together with its children.
    float GetOpacity() const { return m_Opacity; }
    void SetOpacity(float opacity) { m_Opacity = opacity; }

    Transform GetLocalTransform() const { return Transform::Of(GetPosition(), m_Rotation, m_Scale); }
    Transform GetWorldTransform() const;

    /// From now on, this node's components hear OnMoved when it or a parent is given a position, rotation or scale.
    void WatchMoves();

    // Layout, for nodes on a canvas. Changes take effect at the end of the frame.

    Vec2 GetSize() const { return m_Size; }
    Rect GetRect() const { return Rect::Around({}, m_Size); }

    /// Fixes both sides, at once.
    void SetSize(Vec2 size);

    const LayoutBox& GetLayout() const { return m_Layout; }
    LayoutBox& EditLayout();

    /// For a graphic whose Measure has changed.
    void InvalidateLayout();

private:
    friend class Blueprint;
    friend class Layout;
    friend class NodeRef;
    friend class Stage;

    template <class T>
    void Place(T& property, T value) {
        property = value;
        if (m_MovesWatched)
            ReportMove();
    }

    void ReportMove();
    void Adopt(std::unique_ptr<Component> component);
    Node& Attach(std::unique_ptr<Node> child);
    void RefreshActivity();
    void SpreadActivity();
    void RefreshComponents();
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<Graphic*> m_Graphics;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::shared_ptr<const Blueprint> m_Blueprint;
    std::shared_ptr<Node*> m_Self;

    Vec2 m_Anchor;
    Vec2 m_Offset;
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    float m_Depth = 0;
    float m_Opacity = 1;

    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroyed = false;
    bool m_Kept = false;
    bool m_MovesWatched = false; ///< Here or further down.

    LayoutBox m_Layout;
    Vec2 m_Size;
    Vec2 m_Measured;
    std::optional<float> m_MeasuredFor;
    bool m_Arranged = false;
};

/// Points at a node for as long as that exists, and is null afterwards.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node);

    Node* Get() const { return m_Node ? *m_Node : nullptr; }
    Node* operator->() const { return Get(); }
    Node& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<Node*> m_Node;
};

} // namespace velmora
