#pragma once

namespace app {

class Level;
struct Doubler;

/// The gauge, from 0 to 1, that the three heroes' attacks draw on.
class Stamina {
public:
    explicit Stamina(const Doubler& doubler) : doubler_(doubler) {}

    /// Full, with this level's costs and recovery.
    void start(const Level& level);
    void refill() { setValue(1); }
    void regenerate(double seconds);

    double value() const { return value_; }
    /// Also shows it on the HUD.
    void setValue(double value);

    bool allowsAttack() const;
    /// Swinging at an empty lane costs extra.
    void spendOnAttack(bool laneEmpty);

private:
    const Doubler& doubler_;
    double value_ = 1;
    double regenRate_ = 0;
    double cost_ = 0;
    double penalty_ = 0;
};

} // namespace app
