#pragma once

namespace platform {

/// Lets a method find out whether a callback that it ran has destroyed its object.
class Lifeline {
public:
    /// Put one on the stack before calling out, and ask it afterwards.
    class Watch {
    public:
        explicit Watch(Lifeline& lifeline) : lifeline_(&lifeline), outer_(lifeline.innermost_) {
            lifeline.innermost_ = this;
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        ~Watch() {
            if (lifeline_) {
                lifeline_->innermost_ = outer_;
            }
        }

        bool alive() const { return lifeline_ != nullptr; }

    private:
        friend class Lifeline;

        Lifeline* lifeline_;
        Watch* outer_;
    };

    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;
    ~Lifeline() {
        for (Watch* watch = innermost_; watch; watch = watch->outer_) {
            watch->lifeline_ = nullptr;
        }
    }

private:
    Watch* innermost_ = nullptr;
};

} // namespace platform
