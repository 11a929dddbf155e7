#pragma once

#include "balance/Trials.h"
#include "report/Figure.h"

// The sections of the report.
namespace tools::balance {

/// A new player wins it, and soon.
Figures checkFirstLevel(Trials& trials);
/// Watching loses, and holding every lane is worse than aiming.
Figures checkStyles(Trials& trials);
/// Each level is harder than the one before, and the last takes a good party.
Figures checkCampaign(Trials& trials);
/// Each hero does better than the cheaper ones.
Figures checkHeroes(Trials& trials);
/// Each helps, and helps more once it is upgraded.
Figures checkPowerUps(Trials& trials);
/// They wear every party down.
Figures checkEndless(Trials& trials);
/// Hardly an enemy is left out for want of an actor.
Figures checkPools(Trials& trials);
/// From a new save to the end of the campaign, and on until every achievement is earned.
Figures checkCareer(Trials& trials);

} // namespace tools::balance
