/*
 * Answers the extension's functions by name and plays a video as a sheet that ends in one of two
 * ways, by the skip button or by a timer. Both lead to finish, which records the reward and
 * reports the end as a status event.
 */
#include "platform/services/local/LocalRewardVideo.h"

#include "platform/data/Format.h"
#include "platform/data/Record.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {
namespace {

constexpr Phrase VIDEO_TITLE{"Reward video", "Vídeo con premio", "Vídeo premiado"};
constexpr Phrase TEXT{"Imagine a fine advert here. Your reward follows in %s seconds.",
                      "Imagina aquí un gran anuncio. Tu premio llega en %s segundos.",
                      "Imagine um belo anúncio aqui. Seu prêmio chega em %s segundos."};
constexpr Phrase SKIP{"Skip, with no reward", "Saltar, sin premio", "Pular, sem prêmio"};

} // namespace

Json LocalRewardVideo::call(std::string_view function, const Json& arguments) {
    const std::string first = Record(arguments)[0].text();
    trace(function == "initialize" ? format("%s %s", function, first) : function);
    if (function == "showVideoAd") {
        // Put off to a later frame, so the events come after this call has returned.
        later([this, first] { show(first); });
    } else if (function == "isVideoAdReady") {
        return conduct() == Conduct::NORMAL;
    } else if (function == "getV4VCAmount") {
        return lastReward_;
    }
    return nullptr;
}

void LocalRewardVideo::show(const std::string& zone) {
    if (conduct() != Conduct::NORMAL) {
        dispatch(EVENT_NATIVE_STATUS, {"VIDEO_AD_NOT_READY", zone});
        return;
    }
    // A request made while a video is up is dropped, with no event.
    if (sheet_ != 0) {
        return;
    }
    dispatch(EVENT_NATIVE_STATUS, {"VIDEO_AD_STARTED", zone});
    sheet_ = present({say(VIDEO_TITLE), format(say(TEXT), SECONDS), {say(SKIP)}, 0, [this, zone](int) {
                          finish(zone, 0);
                      }});
    later(
        [this, zone, sheet = sheet_] {
            // The timer cannot be called off, so it checks that its own sheet is still up. After a
            // skip at 2 seconds sheet_ is 0, and at 5 seconds nothing happens.
            if (sheet == sheet_) {
                finish(zone, REWARD);
            }
        },
        SECONDS);
}

void LocalRewardVideo::finish(const std::string& zone, int reward) {
    host().sheets().dismiss(std::exchange(sheet_, 0));
    // Set before the event goes out, so a listener that asks for getV4VCAmount gets this video's
    // amount.
    lastReward_ = reward;
    dispatch(EVENT_NATIVE_STATUS, {"VIDEO_AD_FINISHED", zone});
}

} // namespace platform
