#pragma once

#include "platform/services/AdNetworks.h"
#include "platform/services/local/StandIn.h"

#include <set>

namespace platform {

/// Caches adverts that are never shown.
class LocalInterstitials final : public Interstitials, public StandIn {
public:
    explicit LocalInterstitials(Host& host) : StandIn(host, "interstitials") {}

    bool isSupported() const override { return available(); }
    void start(std::string_view, std::string_view) override { trace("started"); }
    bool hasCached(const std::string& location) const override { return cached_.contains(location); }
    void cache(const std::string& location) override;

private:
    std::set<std::string> cached_;
};

/// Starts, and is never asked for more.
class LocalFullScreenAds final : public FullScreenAds, public StandIn {
public:
    explicit LocalFullScreenAds(Host& host) : StandIn(host, "full-screen-ads") {}

    void start(std::string_view, bool testingMode) override {
        trace(testingMode ? "started for testing" : "started");
    }
};

/// A wall with one offer, which can be taken once a day.
class LocalOfferWall final : public OfferWall, public StandIn {
public:
    static constexpr int OFFER_POINTS = 100;

    explicit LocalOfferWall(Host& host) : StandIn(host, "offer-wall") {}

    void connect(std::string_view, std::string_view) override { trace("connected"); }
    void showOffers() override;
    void requestBalance() override;
    void spendPoints(int points) override;

    int points() const;
    /// As when an offer is completed outside the game: only the next balance tells of it.
    void addPoints(int points);

private:
    int today() const;
    void open();
    void takeOffer();
};

} // namespace platform
