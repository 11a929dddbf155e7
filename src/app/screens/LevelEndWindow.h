#pragma once

#include "app/screens/RunStatusWindow.h"

namespace app {

/// The results of a run. Its data is {"reason": a LEVEL_END reason, "unlockedProducts": their ids}.
class LevelEndWindow final : public RunStatusWindow {
public:
    void init(platform::Record data) override;
    void initFromXml() override;
    void adjustContent() override;
    void show(double delay = 0) override;

private:
    void addUnlockedProducts(const std::vector<int>& ids);

    std::vector<ButtonPtr> sharingButtons_;
};

} // namespace app
