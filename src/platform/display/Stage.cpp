#include "platform/display/Stage.h"

namespace platform {

namespace {

/// More than ever leaves the stage in one frame of a fight.
constexpr std::size_t USUAL_RETIREMENTS = 512;

} // namespace

Stage::Stage(Size size) : size_(size), touches_(*this) {
    retired_.reserve(USUAL_RETIREMENTS);
    setStage(this);
}

void Stage::resize(Size size) {
    if (size != size_) {
        size_ = size;
        dispatch(EVENT_RESIZE);
    }
}

void Stage::advanceTime(double seconds) {
    touches_.reportStationary();
    dispatch(EVENT_ENTER_FRAME, seconds);
    scheduler_.advanceTime(seconds);
}

void Stage::releaseRetired() {
    // One at a time, since a destructor may retire more.
    while (!retired_.empty()) {
        const DisplayObjectPtr last = std::move(retired_.back());
        retired_.pop_back();
    }
}

void Stage::clear() {
    touches_.forget();
    removeChildren();
    releaseRetired();
}

} // namespace platform
