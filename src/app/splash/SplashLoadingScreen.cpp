/*
 * Builds the loading screen from embedded pictures and fits it to the stage. The constructor adds
 * the images, but their layout waits until the screen is on a stage and is then repeated at each
 * resize. Progress takes a separate path: update() maps the current stage's share onto the whole
 * bar and stores it as the fill of one image, from which fraction() reads it back.
 */
#include "app/splash/SplashLoadingScreen.h"

#include "app/DeviceProfile.h"
#include "framework/core/Trace.h"
#include "platform/data/Png.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Host.h"
#include "splash/SplashImages.h"

#include <numeric>

namespace app {
namespace {

using platform::Image;
using platform::Texture;

// As shares of the screen's diagonal.
constexpr double LOGO_SIZE = 0.35;
constexpr double BAR_SIZE = 0.4;
// As shares of its height.
constexpr double LOGO_LIFT = 0.12;
constexpr double FOOTER_MARGIN = 0.03;
constexpr double BAR_MARGIN = 0.17;
constexpr double CAPTION_GAP = 0.05;

// The result has to match the name of an embedded picture. Languages without a caption of their
// own get the English one, so "de" gives "loading_en".
std::string captionFor(const platform::Device& device) {
    const std::string language = languageOf(device);
    return "loading_" + (language == "es" || language == "pt" ? language : "en");
}

// Measures the texture and not the scaled image, so that a repeated layout does not build on the
// previous scale.
double diagonal(const Image& image) {
    return std::hypot(image.texture().width(), image.texture().height());
}

} // namespace

SplashLoadingScreen::SplashLoadingScreen(platform::Host& host)
    : SplashLoadingScreen(host, {.logo = "logo", .footerScale = 1.8}) {}

SplashLoadingScreen::SplashLoadingScreen(platform::Host& host, const Style& style)
    : footerScale_(style.footerScale) {
    // Each image is named after its picture, so that a description of the screen says which caption and
    // which logo it shows.
    const auto addImage = [&](std::string_view name) {
        const platform::ByteView file = splash::imagePng(name);
        std::shared_ptr<Image> image;
        if (!style.retouch) {
            image = add<Image>(Texture::fromPng(host.renderer(), {file.begin(), file.end()}));
        } else {
            // Retouching changes pixels in place, so it needs the decoded bitmap before the
            // texture is made.
            platform::Bitmap pixels = platform::png::decode(file);
            style.retouch(pixels);
            image = add<Image>(Texture::fromBitmap(host.renderer(), std::move(pixels)));
        }
        image->setName(name);
        return image;
    };
    // Images added later are drawn on top, so the background comes first and the fill follows the
    // back of the bar.
    background_ = addImage("background");
    logo_ = addImage(style.logo);
    footer_ = addImage("footer");
    caption_ = addImage(captionFor(host.device()));
    back_ = addImage("progress_back");
    fill_ = addImage("progress_fill");
    fill_->setFill(0);
    listen(*this, platform::EVENT_ADDED_TO_STAGE, [this] {
        listen(*stage(), platform::EVENT_RESIZE, [this] { adjustContent(); });
        adjustContent();
    });
}

void SplashLoadingScreen::update(double progress) {
    // Earlier stages count in full and the current one in part. With shares 0.2, 0.5 and 0.3,
    // stage 1 at 0.5 gives 0.2 + 0.5 * 0.5 = 0.45. A stage outside the list leaves the progress as
    // it is.
    if (currentStage_ >= 0 && currentStage_ < std::ssize(stages_)) {
        const auto current = stages_.begin() + currentStage_;
        progress = std::accumulate(stages_.begin(), current, progress * *current);
    }
    fill_->setFill(progress);
}

double SplashLoadingScreen::fraction() const {
    return fill_->fill();
}

void SplashLoadingScreen::adjustContent() {
    framework::trace("SplashLoadingScreen::adjustContent");
    const platform::Size screen = stage()->size();
    const double screenDiagonal = std::hypot(screen.width, screen.height);
    const auto center = [&](Image& image, double scale) {
        // The scale is set first because the width used for centring depends on it.
        image.setScale(scale);
        image.setX((screen.width - image.width()) / 2);
    };
    background_->setSize(screen.width, screen.height);

    // On a screen of 600 by 800 the diagonal is 1000, so the logo is scaled to a diagonal of 350,
    // whichever way the screen is turned.
    const double logoScale = LOGO_SIZE * screenDiagonal / diagonal(*logo_);
    center(*logo_, logoScale);
    logo_->setY((screen.height - logo_->height()) / 2 - LOGO_LIFT * screen.height);
    center(*footer_, logoScale * footerScale_);
    footer_->setY(screen.height * (1 - FOOTER_MARGIN) - footer_->height());

    // The fill and the caption share the scale of the bar's back, which keeps their proportions to
    // it. The back is placed first because both take their height on screen from it. On a screen
    // 1000 high, a back 40 high lies at 790, a fill 20 high at 800 and a caption 30 high at 710.
    const double barScale = BAR_SIZE * screenDiagonal / diagonal(*back_);
    center(*back_, barScale);
    back_->setY(screen.height * (1 - BAR_MARGIN) - back_->height());
    center(*fill_, barScale);
    fill_->setY(back_->y() + (back_->height() - fill_->height()) / 2);
    center(*caption_, barScale);
    caption_->setY(back_->y() - caption_->height() - CAPTION_GAP * screen.height);
}

} // namespace app
