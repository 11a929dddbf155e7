#pragma once

#include "platform/services/SocialNetworks.h"
#include "platform/services/local/StandIn.h"

#include <set>

namespace platform {

/// Shows what would be posted, and posts nothing. A login lasts until the game ends; a like is remembered.
///
/// There is no page to like, so when a like is looked for a second time the player is asked instead.
class LocalSocialNetworks final : public SocialNetworks, public StandIn {
public:
    explicit LocalSocialNetworks(Host& host) : StandIn(host, "social") {}

    bool isSupported() const override { return available(); }
    void initFacebook(std::string_view) override { trace("initFacebook"); }
    void dispose() override;

    bool isLoggedIn() const override { return !token_.empty(); }
    std::string accessToken() const override { return token_; }
    Subscription logIn(std::string_view permissions, OutcomeHandler handler) override;
    Subscription showFeedDialog(const FeedPost& post, OutcomeHandler handler) override;
    Subscription requestGraph(const GraphRequest& request, GraphHandler handler) override;

    bool isSystemTwitterAvailable() const override { return systemTwitter_; }
    Subscription showSystemComposer(const std::string& message, OutcomeHandler handler) override;
    Subscription showTweetSheet(const std::string& message, OutcomeHandler handler) override;

    void setSystemTwitterAvailable(bool available) { systemTwitter_ = available; }
    void like(const std::string& objectId);

    /// What the game has given to be posted or tweeted, in the order given, whatever became of it.
    const std::vector<FeedPost>& posts() const { return posts_; }
    const std::vector<std::string>& tweets() const { return tweets_; }

private:
    Subscription offer(const Phrase& title, std::string text, const Phrase& yes, OutcomeHandler handler);
    bool likes(const std::string& objectId) const;
    void lookForLike(const std::string& objectId, const Reply<const Json*>& reply);

    std::string token_;
    std::set<std::string> lookedFor_;
    std::vector<FeedPost> posts_;
    std::vector<std::string> tweets_;
    bool systemTwitter_ = true;
};

} // namespace platform
