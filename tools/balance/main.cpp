// balance <report.json> [section...]: has the scripted player try the game's figures. Exits with 1 on a miss.
// In the environment, SEEDS is how often each case is played (20) and JOBS in how many processes (one a
// core).

#include "balance/Checks.h"
#include "report/Report.h"

namespace {

constexpr int SEEDS = 20;

int seedCount() {
    const char* text = std::getenv("SEEDS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : SEEDS;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tools::balance;
    Trials trials(seedCount());
    const auto section = [&](const char* name, tools::Figures (*check)(Trials&)) {
        return tools::Section{name, [&trials, check] { return check(trials); }};
    };
    return tools::runReport(argc, argv,
                            {section("first-level", checkFirstLevel), section("styles", checkStyles),
                             section("campaign", checkCampaign), section("heroes", checkHeroes),
                             section("power-ups", checkPowerUps), section("endless", checkEndless),
                             section("pools", checkPools), section("career", checkCareer)});
}
