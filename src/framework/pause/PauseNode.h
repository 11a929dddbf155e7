#pragma once

#include "framework/pause/Pausable.h"

#include <vector>

namespace framework {

/// One object's place in the pause tree. Pausing locks it and its subtree with a key, which is a node too.
class PauseNode final {
public:
    explicit PauseNode(Pausable* object = nullptr);

    Pausable* object() const { return object_; }
    void setObject(Pausable* object) { object_ = object; }
    PauseNode* parent() const { return parent_; }
    const std::vector<PauseNode*>& children() const { return children_; }
    bool paused() const { return lock_ != nullptr; }
    const PauseNode* lock() const { return lock_; }

    /// Does nothing if it is locked already, by whatever key.
    void pause(const PauseNode& key);
    /// Does nothing unless this key locked it. Under a locked parent it takes that lock and stays paused.
    void resume(const PauseNode& key);

    /// Under a locked node the child starts paused.
    void addChild(PauseNode& node);
    /// Leaves the child paused or not, as it is.
    void removeChild(PauseNode& node);
    void reset();

private:
    void passToChildren(void (PauseNode::*operation)(const PauseNode&), const PauseNode& key);

    Pausable* object_;
    PauseNode* parent_ = nullptr;
    std::vector<PauseNode*> children_;
    const PauseNode* lock_ = nullptr;
    bool pausedByTree_ = false;
};

} // namespace framework
