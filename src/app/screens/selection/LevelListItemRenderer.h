#pragma once

#include "app/screens/selection/Card.h"
#include "platform/display/Image.h"

namespace app {

struct LevelCardModel : CardModel {
    /// How to open the level without paying; may be empty.
    std::string lockText;
    platform::Texture iconTexture;
    bool completed = false;
};

/// The card of a level: its picture, with a padlock until it is owned and a seal once it is completed.
class LevelListItemRenderer final : public Card {
public:
    using Model = LevelCardModel;
    static constexpr double HEIGHT = 460;

    explicit LevelListItemRenderer(const std::vector<LevelCardModel>& models);

private:
    const LevelCardModel& model() const override { return models_[index()]; }
    void showItem() override;

    const std::vector<LevelCardModel>& models_;
    std::shared_ptr<platform::Image> picture_;
    std::shared_ptr<platform::Image> lockIcon_;
    std::shared_ptr<platform::TextField> lockLine_;
    std::shared_ptr<platform::Image> completedMark_;
};

} // namespace app
