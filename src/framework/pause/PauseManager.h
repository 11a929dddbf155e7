#pragma once

#include "framework/core/ObjectPool.h"
#include "framework/pause/PauseNode.h"
#include "platform/core/Singleton.h"

namespace framework {

/// The pause tree, which keeps apart the reasons for a pause: only who paused a node can resume it.
///
/// It does not own the objects. Adding and removing one allocates nothing.
class PauseManager final : public platform::Singleton<PauseManager> {
public:
    using Apply = std::function<void(Pausable&)>;

    PauseManager();

    /// Under the root unless a parent is given. Null when the parent is not in the tree or holds it already.
    PauseNode* addObject(Pausable& object, const Pausable* parentObject = nullptr);
    /// Removes its subtree too, and neither pauses nor resumes anything. `apply` gets children first.
    void removeObject(const Pausable& object, const Apply& apply = {});
    void removeChildrenOf(const Pausable& object, const Apply& apply = {});
    PauseNode* getNode(const Pausable& object) const;

    /// With the object's own node as the key. Nothing happens to an object that is not in the tree.
    void pause(const Pausable& object);
    void resume(const Pausable& object);
    /// The whole tree.
    void pause() { root_.pause(root_); }
    void resume() { root_.resume(root_); }

private:
    void removeNode(PauseNode& node, const Apply& apply);
    void removeChildren(PauseNode& node, const Apply& apply);

    PauseNode root_;
    ObjectPool<PauseNode> pool_;
    std::vector<std::shared_ptr<PauseNode>> nodes_; ///< Oldest first.
};

} // namespace framework
