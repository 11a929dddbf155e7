#pragma once

#include "platform/data/Json.h"
#include "platform/services/Outcome.h"

#include <map>
#include <string>

namespace platform {

struct FeedPost {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string picture;
};

struct GraphRequest {
    std::string path;
    std::string method;
    std::map<std::string, std::string> parameters;
};

/// Facebook and Twitter.
class SocialNetworks {
public:
    /// Is given null when the request failed.
    using GraphHandler = std::function<void(const Json* response)>;

    virtual ~SocialNetworks() = default;

    virtual bool isSupported() const = 0;
    virtual void initFacebook(std::string_view appId) = 0;
    virtual void dispose() = 0;

    virtual bool isLoggedIn() const = 0;
    /// A secret: never log or store it.
    virtual std::string accessToken() const = 0;
    virtual Subscription logIn(std::string_view permissions, OutcomeHandler handler) = 0;
    virtual Subscription showFeedDialog(const FeedPost& post, OutcomeHandler handler) = 0;
    virtual Subscription requestGraph(const GraphRequest& request, GraphHandler handler) = 0;

    /// Whether the operating system has a Twitter composer of its own.
    virtual bool isSystemTwitterAvailable() const = 0;
    virtual Subscription showSystemComposer(const std::string& message, OutcomeHandler handler) = 0;
    virtual Subscription showTweetSheet(const std::string& message, OutcomeHandler handler) = 0;
};

} // namespace platform
