#pragma once

#include "app/screens/selection/Card.h"

namespace app {

class Character;
class CharacterPools;
class StatsPlaque;
struct HeroThumbnail;

struct HeroCardModel : CardModel {
    const HeroThumbnail* thumbnailData = nullptr;
    int characterId = -1;
    int direction = 1; ///< +1 faces right, -1 left.
    int characterAnimation = 0;
    int health = 0;
    int attack = 0;
};

/// The card of a hero. Its picture is the hero's own actor, borrowed from the pools and frozen in one pose.
class CharacterListItemRenderer final : public Card {
public:
    using Model = HeroCardModel;
    static constexpr double HEIGHT = 440;

    explicit CharacterListItemRenderer(const std::vector<HeroCardModel>& models);

private:
    const HeroCardModel& model() const override { return models_[index()]; }
    void showItem() override;
    void releaseItem() override;
    void poseFigure();

    const std::vector<HeroCardModel>& models_;
    CharacterPools& pools_;
    Character* figure_ = nullptr;
    std::shared_ptr<StatsPlaque> plaque_;
};

} // namespace app
