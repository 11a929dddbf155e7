#include "framework/pause/PauseNode.h"

#include <utility>

namespace framework {
namespace {

/// Room for every sound that can play at once, so that joining the tree allocates nothing.
constexpr std::size_t RESERVED_CHILDREN = 64;

} // namespace

PauseNode::PauseNode(Pausable* object) : object_(object) {
    children_.reserve(RESERVED_CHILDREN);
}

void PauseNode::pause(const PauseNode& key) {
    if (lock_) {
        return;
    }
    lock_ = &key;
    if (object_ && !object_->paused()) {
        pausedByTree_ = true;
        object_->pause();
    }
    passToChildren(&PauseNode::pause, key);
}

void PauseNode::resume(const PauseNode& key) {
    if (lock_ != &key) {
        return;
    }
    lock_ = parent_ ? parent_->lock_ : nullptr;
    if (!lock_ && std::exchange(pausedByTree_, false) && object_->paused()) {
        object_->resume();
    }
    passToChildren(&PauseNode::resume, key);
}

void PauseNode::passToChildren(void (PauseNode::*operation)(const PauseNode&), const PauseNode& key) {
    // By index: an object may change the tree when it is paused or resumed.
    for (std::size_t i = children_.size(); i-- > 0;) {
        if (i < children_.size()) {
            (children_[i]->*operation)(key);
        }
    }
}

void PauseNode::addChild(PauseNode& node) {
    if (node.parent_) {
        return;
    }
    children_.push_back(&node);
    node.parent_ = this;
    if (lock_) {
        node.pause(*lock_);
    }
}

void PauseNode::removeChild(PauseNode& node) {
    if (node.parent_ == this) {
        std::erase(children_, &node);
        node.parent_ = nullptr;
    }
}

void PauseNode::reset() {
    parent_ = nullptr;
    children_.clear();
    lock_ = nullptr;
    pausedByTree_ = false;
}

} // namespace framework
