/*
 * Keeps a list of things that move with time and passes each step on to them. Each entry's
 * scheduler_ pointer says where it belongs, and add, remove and purge change it together with the
 * list. While depth_ is above zero an advance is walking the list, so removals only blank their
 * slots, and the outermost advance closes the gaps at its end.
 */
#include "platform/tween/TweenScheduler.h"

#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {

namespace {

/// Room for everything that the busiest fight schedules at once.
constexpr std::size_t USUAL_CAPACITY = 256;

} // namespace

void Animatable::unschedule() {
    if (scheduler_) {
        scheduler_->remove(*this);
    }
}

TweenScheduler::TweenScheduler() {
    entries_.reserve(USUAL_CAPACITY);
}

TweenScheduler::~TweenScheduler() {
    // Entries may outlive the scheduler, so their pointers to it are cleared here.
    purge();
}

void TweenScheduler::add(Animatable& entry) {
    if (!contains(entry)) {
        entry.unschedule();
        entry.scheduler_ = this;
        entries_.push_back(&entry);
    }
}

void TweenScheduler::remove(Animatable& entry) {
    if (!contains(entry)) {
        return;
    }
    entry.scheduler_ = nullptr;
    const auto place = std::find(entries_.begin(), entries_.end(), &entry);
    // Erasing would shift later entries under the running loop and make it skip one.
    if (depth_ > 0) {
        *place = nullptr;
    } else {
        entries_.erase(place);
    }
}

void TweenScheduler::purge() {
    for (Animatable*& entry : entries_) {
        if (entry) {
            entry->scheduler_ = nullptr;
            entry = nullptr;
        }
    }
    if (depth_ == 0) {
        entries_.clear();
    }
}

void TweenScheduler::delayCall(Tween& timer, double seconds, std::function<void()> callback) {
    // reset leaves the timer on its scheduler, so one that is already here keeps its place in the
    // order.
    add(timer.reset(seconds).onComplete(std::move(callback)));
}

void TweenScheduler::advanceTime(double seconds) {
    const Lifeline::Watch self(lifeline_);
    ++depth_;
    // The count is fixed up front, so an entry added meanwhile, even one removed and added again,
    // waits for the next advance.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (Animatable* entry = entries_[i]) {
            entry->advanceTime(seconds);
            // An entry may have destroyed this scheduler, and then not even depth_ may be touched.
            if (!self.alive()) {
                return;
            }
        }
    }
    if (--depth_ == 0) {
        std::erase(entries_, nullptr);
    }
}

} // namespace platform
