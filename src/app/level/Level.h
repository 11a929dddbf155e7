#pragma once

#include "app/level/WaveData.h"
#include "platform/data/Record.h"

namespace framework {
class Product;
}

namespace app {

/// The definition of a level, with the product that unlocks it and whether the player has completed it.
class Level {
public:
    /// Takes one level record of the data file "dat14".
    explicit Level(platform::Record config);

    int id() const { return id_; }
    const std::vector<WaveData>& wavesData() const { return wavesData_; }
    /// The most kinds of enemy that one of its waves sends, in any scenario.
    std::size_t mostEnemyKinds() const;
    bool endless() const { return endless_; }
    /// Where an endless level goes on after its last wave.
    int endlessWaveRepeatIndex() const { return endlessWaveRepeatIndex_; }
    /// +1 when the car travels up, -1 when down.
    int direction() const { return direction_; }
    /// The scenarios that owning this level opens in every level.
    const std::vector<int>& givenScenarios() const { return givenScenarios_; }
    /// Audio item ids.
    const std::vector<int>& music() const { return music_; }

    /// Shares of the full gauge: regained per second, spent per attack, and spent on top for an empty lane.
    double staminaRegenRate() const { return staminaRegenRate_; }
    double staminaCost() const { return staminaCost_; }
    double staminaPenalty() const { return staminaPenalty_; }

    /// Null when no product names this level.
    framework::Product* product() const { return product_; }
    void setProduct(framework::Product* product) { product_ = product; }
    bool completed() const { return completed_; }
    void setCompleted(bool completed) { completed_ = completed; }

private:
    int id_;
    bool endless_;
    int endlessWaveRepeatIndex_;
    int direction_;
    std::vector<int> givenScenarios_;
    double staminaRegenRate_;
    double staminaCost_;
    double staminaPenalty_;
    std::vector<WaveData> wavesData_;
    std::vector<int> music_;
    framework::Product* product_ = nullptr;
    bool completed_ = false;
};

} // namespace app
