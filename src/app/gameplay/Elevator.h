#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace framework {
class Time;
}

namespace app {

class BloodStains;
class Character;
class ElevatorFront;
struct PositionSlot;

/// Where a character's sprite is when it stands on a slot.
platform::Point standingPoint(const Character& character, const PositionSlot& slot);

/// The car on which the fight takes place. Its origin is on the floor, in the middle.
class Elevator final : public platform::Container {
public:
    /// Only the gameplay car has a front and stains; the menus show lighter ones, the title's without even
    /// the cables.
    enum class Kind { GAMEPLAY, MENU, MENU_WITHOUT_CABLES };

    void init(Kind kind);
    /// Gameplay car only: puts the front back and wipes the stains off.
    void reset();

    /// Shows a hero on its position slot, facing as the slot does.
    void addPlayer(Character& character);
    /// Shows an enemy wherever its sprite is. It must have its position slot.
    void addEnemy(Character& character);
    void removePlayer(Character& character) { removeEnemy(character); }
    void removeEnemy(Character& character);
    /// Orders the figures by their slots' z-index; among equals the newcomer stays in front.
    void sortCharacters();

    void breakFront();
    void update(const framework::Time& time);
    bool breaking() const;
    bool isReady() const { return !breaking(); }

    /// Gameplay car only: a hit on this character may leave a stain near it.
    void addStains(const Character& character);
    /// Only on a car with cables.
    platform::Image& hangingCables() { return *hangingCables_; }

    /// The figures are borrowed, so they are let go rather than disposed.
    void dispose() override;

private:
    int zIndexOf(const platform::DisplayObject& sprite) const;

    std::shared_ptr<platform::Image> hangingCables_;
    std::shared_ptr<BloodStains> stains_;
    std::shared_ptr<platform::Container> characterLayer_;
    std::shared_ptr<ElevatorFront> front_;
    std::vector<Character*> characters_;
};

} // namespace app
