#pragma once

#include "framework/core/Preloader.h"
#include "platform/data/Bitmap.h"

namespace platform {
class Host;
class Image;
} // namespace platform

namespace app {

/// The first thing on screen: the logo and a progress bar, from images that are compiled into the program.
class SplashLoadingScreen : public framework::Preloader {
public:
    explicit SplashLoadingScreen(platform::Host& host);

    /// The shares of the bar that the consecutive stages of the loading fill.
    void setStages(std::vector<double> stages) { stages_ = std::move(stages); }
    void setCurrentStage(int stage) { currentStage_ = stage; }
    /// The progress of the current stage; before there is one, of the whole bar.
    void update(double progress) override;
    /// How much of the bar is filled.
    double fraction() const;

protected:
    struct Style {
        std::string_view logo;
        double footerScale = 1;                       ///< Against the logo's.
        void (*retouch)(platform::Bitmap&) = nullptr; ///< Applied to each image, if given.
    };

    SplashLoadingScreen(platform::Host& host, const Style& style);

private:
    void adjustContent();

    double footerScale_;
    std::vector<double> stages_;
    int currentStage_ = -1;
    std::shared_ptr<platform::Image> background_;
    std::shared_ptr<platform::Image> logo_;
    std::shared_ptr<platform::Image> footer_;
    std::shared_ptr<platform::Image> caption_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::Image> fill_;
};

} // namespace app
