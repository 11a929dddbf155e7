/*
 * Holds what was read from an animation document and the event that announces it. Until it is
 * ready the lists are empty; afterwards players refer straight into them, so they must stay
 * unchanged.
 */
#pragma once

#include "animation/AnimationData.h"
#include "platform/core/Event.h"

namespace animation {

inline constexpr platform::Event<> SCML_READY{"scml_ready"};

/// One image that a document names.
struct File {
    std::string name;
    double width = 0;
    double height = 0;
    platform::Point pivot = DEFAULT_PIVOT;
};

// Keys name a folder and a file by position, so the order of both lists matters.
struct Folder {
    std::string name;
    std::vector<File> files;
};

/// An animation document, read once by `ScmlParser` and then shared by everything that plays it.
class ScmlData : public platform::EventDispatcher {
public:
    explicit ScmlData(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isReady() const { return ready_; }
    const std::vector<Folder>& folders() const { return folders_; }
    const std::vector<AnimationData>& animationDatas() const { return animationDatas_; }

    std::vector<std::string> animationNames() const {
        std::vector<std::string> names;
        for (const AnimationData& animation : animationDatas_)
            names.push_back(animation.name);
        return names;
    }

private:
    // The parser fills the private members, which the public methods only read.
    friend class ScmlParser;

    std::string name_;
    bool ready_ = false;
    std::vector<Folder> folders_;
    std::vector<AnimationData> animationDatas_;
};

} // namespace animation
