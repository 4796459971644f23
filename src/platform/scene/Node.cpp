/*
 * Keeps the tree of nodes: resolves paths, links children and components to their owner, spreads
 * activity downwards and marks layouts stale upwards. A node is active in the hierarchy only while
 * it and its ancestors are active; that result is cached, and components are refreshed when it
 * changes. A new child is therefore attached first and refreshed afterwards. Destroy only
 * deactivates a node and queues it, and the Stage removes it later.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Blueprint.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() {
    // The NodeRefs to this node share this slot, so clearing it once turns them all null.
    if (m_Self)
        *m_Self = nullptr;
}

std::string Node::GetPath() const {
    // The recursion ends at a node whose parent is the root, so the root's name adds no leading
    // "/".
    return m_Parent && m_Parent->m_Parent ? m_Parent->GetPath() + "/" + m_Name : m_Name;
}

Node* Node::Find(std::string_view path) const {
    if (path.empty())
        return const_cast<Node*>(this);
    const std::string_view name = path.substr(0, path.find('/'));
    // For "View/Title" the child View is asked for "Title", and that child for "", which returns
    // itself. The first match settles it: a later sibling of the same name is not tried.
    for (const auto& child : m_Children)
        if (child->m_Name == name && !child->m_Destroyed)
            return child->Find(path.substr(std::min(name.size() + 1, path.size())));
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* node = Find(path);
    if (!node)
        ThrowMissing(path);
    return *node;
}

void Node::ThrowMissing(std::string_view what) const {
    throw std::logic_error("The node " + GetPath() + " lacks " + std::string(what));
}

Node& Node::Instantiate(const Blueprint& blueprint) {
    Node& child = Attach(Blueprint::Build(std::make_shared<const Blueprint>(blueprint)));
    child.RefreshActivity();
    return child;
}

Node& Node::InstantiateCopyOf(const Node& model) {
    Node& child = Attach(Blueprint::Build(model.m_Blueprint));
    child.RefreshActivity();
    return child;
}

// Does not wake the child; the caller runs RefreshActivity afterwards. This lets a scene attach
// all its nodes before the first one wakes.
Node& Node::Attach(std::unique_ptr<Node> child) {
    child->m_Parent = this;
    InvalidateLayout();
    return *m_Children.emplace_back(std::move(child));
}

void Node::Adopt(std::unique_ptr<Component> component) {
    component->m_Node = this;
    InvalidateLayout();
    m_Components.emplace_back(std::move(component))->Refresh();
}

void Node::MoveToFirst() {
    auto& siblings = m_Parent->m_Children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Shifts the siblings before it by one and keeps their order: A B C becomes C A B when C
    // moves. Needs a parent.
    std::rotate(siblings.begin(), self, self + 1);
    m_Parent->InvalidateLayout();
}

void Node::MoveToLast() {
    auto& siblings = m_Parent->m_Children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::rotate(self, self + 1, siblings.end());
    m_Parent->InvalidateLayout();
}

void Node::Destroy() {
    // A second call does nothing, so the node is queued here once. The flag is set before
    // SetActive, so a component that hears of the change cannot activate the node again.
    if (std::exchange(m_Destroyed, true))
        return;
    SetActive(false);
    Stage::Get().Remove(*this, 0);
}

void Node::DestroyAfter(float seconds) {
    Stage::Get().Remove(*this, seconds);
}

void Node::SetActive(bool active) {
    active = active && !m_Destroyed;
    if (active == m_Active)
        return;
    m_Active = active;
    // Starts at the parent, because the walk from this node would stop here once it is inactive.
    if (m_Parent)
        m_Parent->InvalidateLayout();
    RefreshActivity();
}

// The whole subtree knows its new state before the first of its components hears of it.
void Node::RefreshActivity() {
    const bool before = m_ActiveInHierarchy;
    SpreadActivity();
    if (m_ActiveInHierarchy != before)
        RefreshComponents();
}

void Node::SpreadActivity() {
    const bool active = m_Active && m_Parent && m_Parent->m_ActiveInHierarchy;
    // A subtree whose root keeps its state is not entered, since nothing below it can have
    // changed.
    if (std::exchange(m_ActiveInHierarchy, active) != active)
        for (const auto& child : m_Children)
            child->SpreadActivity();
}

// By index, since components add nodes and components as they wake.
void Node::RefreshComponents() {
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->Refresh();
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        if (m_Children[i]->m_Active)
            m_Children[i]->RefreshComponents();
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition(m_Parent ? m_Parent->GetWorldTransform().Inverse().Apply(position) : position);
}

Transform Node::GetWorldTransform() const {
    return m_Parent ? m_Parent->GetWorldTransform() * GetLocalTransform() : GetLocalTransform();
}

void Node::WatchMoves() {
    // Stops at the first marked node, taking its ancestors to be marked already.
    for (Node* node = this; node && !node->m_MovesWatched; node = node->m_Parent)
        node->m_MovesWatched = true;
}

void Node::ReportMove() {
    for (const auto& component : m_Components)
        component->OnMoved();
    for (const auto& child : m_Children)
        if (child->m_MovesWatched)
            child->ReportMove();
}

void Node::SetSize(Vec2 size) {
    m_Size = size;
    m_Layout.width = size.x;
    m_Layout.height = size.y;
    InvalidateLayout();
}

LayoutBox& Node::EditLayout() {
    InvalidateLayout();
    return m_Layout;
}

void Node::InvalidateLayout() {
    // Ends after an inactive node, whose changes do not concern its parent until SetActive
    // invalidates that too.
    for (Node* node = this; node; node = node->m_Active ? node->m_Parent : nullptr) {
        node->m_MeasuredFor.reset();
        node->m_Arranged = false;
    }
}

NodeRef::NodeRef(Node* node) {
    // The slot is made for the first NodeRef, so nodes that nobody refers to do without one.
    if (node && !node->m_Self)
        node->m_Self = std::make_shared<Node*>(node);
    if (node)
        m_Node = node->m_Self;
}

} // namespace velmora
