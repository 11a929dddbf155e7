/*
 * Keeps a tree of pausable objects so that pausing can be addressed to any registered object. Each
 * object is wrapped in a pooled node; nodes_ owns the nodes in use, while parents and children are
 * linked by plain pointers. Removal therefore has to unlink a node, clear its subtree and only
 * then give it back to the pool.
 */
#include "framework/pause/PauseManager.h"

#include "platform/core/Reversed.h"

namespace framework {
namespace {

constexpr std::size_t POOL_SIZE = 50;
constexpr std::size_t POOL_GROWTH = 10;

} // namespace

PauseManager::PauseManager() : pool_(ObjectPool<PauseNode>::createClassPool(POOL_SIZE, POOL_GROWTH)) {
    nodes_.reserve(POOL_SIZE);
}

// Gives null if the parent is not registered or already has this object as a direct child. The
// same object may still stand under different parents.
PauseNode* PauseManager::addObject(Pausable& object, const Pausable* parentObject) {
    PauseNode* parent = parentObject ? getNode(*parentObject) : &root_;
    const auto wrapsObject = [&](const PauseNode* child) { return child->object() == &object; };
    if (!parent || std::any_of(parent->children().begin(), parent->children().end(), wrapsObject)) {
        return nullptr;
    }
    PauseNode& node = *nodes_.emplace_back(pool_.getObject());
    // Pooled nodes come back as they were returned, so old state must be cleared before the node
    // is linked.
    node.reset();
    node.setObject(&object);
    parent->addChild(node);
    return &node;
}

void PauseManager::removeObject(const Pausable& object, const Apply& apply) {
    if (PauseNode* node = getNode(object)) {
        removeNode(*node, apply);
    }
}

void PauseManager::removeChildrenOf(const Pausable& object, const Apply& apply) {
    if (PauseNode* node = getNode(object)) {
        removeChildren(*node, apply);
    }
}

// The node must be in nodes_, which the root is not. Descendants go first, the last child
// foremost: for A with children B and C, apply sees C, B, then A.
void PauseManager::removeNode(PauseNode& node, const Apply& apply) {
    const auto listed =
        std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& n) { return n.get() == &node; });
    // Taken out before the erase, which would otherwise drop the reference that keeps the node
    // alive for the steps below.
    std::shared_ptr<PauseNode> removed = std::move(*listed);
    nodes_.erase(listed);
    node.parent()->removeChild(node);
    removeChildren(node, apply);
    if (apply) {
        apply(*node.object());
    }
    // Returned only after apply has run, so an object that apply adds cannot be given this node
    // while it is still in use.
    pool_.returnObject(std::move(removed));
}

void PauseManager::removeChildren(PauseNode& node, const Apply& apply) {
    // Ends because removeNode() unlinks the child from this node each time.
    while (!node.children().empty()) {
        removeNode(*node.children().back(), apply);
    }
}

PauseNode* PauseManager::getNode(const Pausable& object) const {
    // Searched from the newest, so for an object registered under several parents the latest node
    // is the one found, paused or removed.
    for (const auto& node : platform::reversed(nodes_)) {
        if (node->object() == &object) {
            return node.get();
        }
    }
    return nullptr;
}

void PauseManager::pause(const Pausable& object) {
    if (PauseNode* node = getNode(object)) {
        node->pause(*node);
    }
}

void PauseManager::resume(const Pausable& object) {
    if (PauseNode* node = getNode(object)) {
        node->resume(*node);
    }
}

} // namespace framework
