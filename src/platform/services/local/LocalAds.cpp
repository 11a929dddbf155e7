/*
 * Plays the advert services on the device itself: caching only notes a location's name, and the
 * offer wall is a sheet whose one offer pays points once a day. Requests are answered through
 * settle or later, not from inside the call. The balance and the day of the last offer live in
 * memory(), and addPoints is the step that saves them.
 */
#include "platform/services/local/LocalAds.h"

#include "platform/core/Numbers.h"
#include "platform/data/Format.h"
#include "platform/data/Record.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr Phrase WALL_TITLE{"Offer wall", "Muro de ofertas", "Mural de ofertas"};
constexpr Phrase OFFER{"Today's offer: press a button and earn %s points.",
                       "Oferta de hoy: pulsa un botón y gana %s puntos.",
                       "Oferta de hoje: aperte um botão e ganhe %s pontos."};
constexpr Phrase NO_OFFER{"No offers left. Come back tomorrow.", "No quedan ofertas. Vuelve mañana.",
                          "Acabaram as ofertas. Volte amanhã."};
constexpr Phrase EARN{"Earn", "Ganar", "Ganhar"};

// Closing is at index 0 whether or not there is an offer; the earn button is added behind it.
constexpr int CLOSE_BUTTON = 0;

} // namespace

void LocalInterstitials::cache(const std::string& location) {
    settle([this, location](Outcome outcome) {
        if (outcome == Outcome::SUCCEEDED) {
            cached_.insert(location);
        }
        // Asks the set and not the outcome, so a location cached earlier is still reported as
        // cached when a new attempt fails.
        dispatch(hasCached(location) ? EVENT_INTERSTITIAL_CACHED : EVENT_INTERSTITIAL_FAILED, location);
    });
}

void LocalOfferWall::showOffers() {
    if (conduct() == Conduct::NORMAL) {
        later([this] { open(); });
    }
}

void LocalOfferWall::open() {
    Sheet sheet{say(WALL_TITLE), say(NO_OFFER), {say(PHRASE_CLOSE)}, CLOSE_BUTTON, [this](int button) {
                    // Listeners hear that the wall has closed before they hear of any points.
                    dispatch(EVENT_OFFER_WALL_CLOSED);
                    if (button != CLOSE_BUTTON) {
                        takeOffer();
                    }
                }};
    // The fallback of -1 stands for an offer that has not been taken yet.
    if (Record(memory())["offerDay"].integer(-1) != today()) {
        sheet.text = format(say(OFFER), OFFER_POINTS);
        sheet.buttons.push_back(say(EARN));
    }
    dispatch(EVENT_OFFER_WALL_OPENING);
    present(std::move(sheet));
}

void LocalOfferWall::takeOffer() {
    // Must come before addPoints, whose remember() then saves the day and the points together.
    memory()["offerDay"] = today();
    addPoints(OFFER_POINTS);
    dispatch(EVENT_POINTS_EARNED, std::to_string(OFFER_POINTS));
}

void LocalOfferWall::requestBalance() {
    trace("balance requested");
    if (conduct() == Conduct::NORMAL) {
        later([this] { dispatch(EVENT_POINTS_BALANCE, points()); });
    }
}

void LocalOfferWall::spendPoints(int points) {
    // A negative amount counts as 0, so spending cannot add points.
    addPoints(-std::max(points, 0));
}

int LocalOfferWall::points() const {
    return std::max(Record(memory())["points"].integer(), 0);
}

void LocalOfferWall::addPoints(int points) {
    // The balance stops at both ends: taking 150 from 100 leaves 0, and a huge gain stays at the
    // largest int.
    memory()["points"] = std::max(saturatingAdd(this->points(), points), 0);
    remember();
}

int LocalOfferWall::today() const {
    return toInt(host().now() / DAY_MILLISECONDS);
}

} // namespace platform
