/*
 * Plays logging in, posting and tweeting as yes-or-no sheets, and answers one kind of Graph
 * request from the likes it remembers. Each request makes a Reply, gives one copy to whatever will
 * answer, and returns a subscription made from the same Reply. The login token lives only in this
 * object, while likes go to the memory file.
 */
#include "platform/services/local/LocalSocialNetworks.h"

#include "platform/data/Format.h"
#include "platform/data/Record.h"
#include "platform/data/Uuid.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr Phrase LOGIN_TITLE{"Log in", "Iniciar sesión", "Fazer login"};
constexpr Phrase LOGIN_TEXT{"Log in as the local player? No account or password is needed.",
                            "¿Entrar como jugador local? No hace falta cuenta ni contraseña.",
                            "Entrar como jogador local? Não precisa de conta nem de senha."};
constexpr Phrase LOG_IN{"Log in", "Entrar", "Entrar"};
constexpr Phrase POST_TITLE{"New post", "Nueva publicación", "Nova publicação"};
constexpr Phrase POST{"Post", "Publicar", "Publicar"};
constexpr Phrase TWEET_TITLE{"New tweet", "Nuevo tuit", "Novo tuíte"};
constexpr Phrase TWEET{"Tweet", "Tuitear", "Tuitar"};
constexpr Phrase LIKE_TITLE{"The game's page", "La página del juego", "A página do jogo"};
constexpr Phrase LIKE_TEXT{"Do you like this page?", "¿Te gusta esta página?", "Você curte esta página?"};
constexpr Phrase LIKE{"Like", "Me gusta", "Curtir"};

constexpr std::string_view LIKES_PATH = "me/likes/";

} // namespace

void LocalSocialNetworks::dispose() {
    trace("dispose");
    // An empty token is what being logged out means here. Likes, posts and tweets stay.
    token_.clear();
}

Subscription LocalSocialNetworks::logIn(std::string_view permissions, OutcomeHandler handler) {
    trace(format("logIn %s", permissions));
    const Reply<Outcome> reply;
    confirm(LOGIN_TITLE, say(LOGIN_TEXT), LOG_IN, [this, reply](Outcome outcome) {
        if (outcome == Outcome::SUCCEEDED) {
            // Each login makes a new token from the host's entropy, and requestGraph accepts only
            // the current one. It is set before the reply, so a handler already finds the player
            // logged in.
            UuidBytes bytes{};
            host().fillWithEntropy(bytes);
            token_ = makeUuid(bytes);
        }
        reply(outcome);
    });
    return reply.to(std::move(handler));
}

Subscription LocalSocialNetworks::showFeedDialog(const FeedPost& post, OutcomeHandler handler) {
    posts_.push_back(post);
    std::string text;
    for (const std::string* line :
         {&post.message, &post.name, &post.caption, &post.description, &post.link}) {
        // Empty fields leave no blank line: message "Hi", an empty name and caption "New" give
        // "Hi" and "New" on two lines.
        text += (text.empty() || line->empty() ? "" : "\n") + *line;
    }
    return offer(POST_TITLE, text, POST, std::move(handler));
}

Subscription LocalSocialNetworks::showSystemComposer(const std::string& message, OutcomeHandler handler) {
    trace("showSystemComposer");
    tweets_.push_back(message);
    return offer(TWEET_TITLE, message, TWEET, std::move(handler));
}

Subscription LocalSocialNetworks::showTweetSheet(const std::string& message, OutcomeHandler handler) {
    trace("showTweetSheet");
    tweets_.push_back(message);
    return offer(TWEET_TITLE, message, TWEET, std::move(handler));
}

Subscription LocalSocialNetworks::offer(const Phrase& title, std::string text, const Phrase& yes,
                                        OutcomeHandler handler) {
    const Reply<Outcome> reply;
    // The Reply itself serves as the handler. Its copies share one dispatcher, so the subscription
    // returned below hears the answer.
    confirm(title, std::move(text), yes, reply);
    return reply.to(std::move(handler));
}

Subscription LocalSocialNetworks::requestGraph(const GraphRequest& request, GraphHandler handler) {
    trace(format("%s %s", request.method, request.path));
    const auto token = request.parameters.find("access_token");
    // Decided when the request is made, so a logout before the answer does not change it. Any
    // other method, path or token is answered with null.
    const bool understood = isLoggedIn() && token != request.parameters.end() && token->second == token_ &&
                            request.method == "GET" && request.path.starts_with(LIKES_PATH);
    const Reply<const Json*> reply;
    // The path is copied because the request is only a reference and the answer comes on a later
    // frame. From "me/likes/123" the object id is "123".
    settle([this, reply, understood, path = request.path](Outcome outcome) {
        if (understood && outcome == Outcome::SUCCEEDED) {
            lookForLike(path.substr(LIKES_PATH.size()), reply);
        } else {
            reply(nullptr);
        }
    });
    return reply.to(std::move(handler));
}

void LocalSocialNetworks::lookForLike(const std::string& objectId, const Reply<const Json*>& reply) {
    // A liked object 123 gives {"data":[{"id":"123"}]}, and one not liked gives an empty array.
    // The like is looked up when this runs, not when it is made.
    const auto answer = [this, objectId, reply] {
        Json response{{"data", Json::array()}};
        if (likes(objectId)) {
            response["data"].push_back(Json{{"id", objectId}});
        }
        // The response is local to this call, so a handler must copy whatever it wants to keep.
        reply(&response);
    };
    // True only the first time this object sees the id. That first look is answered from memory
    // without asking; a later one asks, unless the like is already remembered.
    const bool firstLook = lookedFor_.insert(objectId).second;
    if (firstLook || likes(objectId)) {
        answer();
        return;
    }
    confirm(LIKE_TITLE, say(LIKE_TEXT), LIKE, [this, objectId, answer](Outcome outcome) {
        if (outcome == Outcome::SUCCEEDED) {
            like(objectId);
        }
        // Also runs after a refusal, so the caller then gets an empty list and not the null of a
        // failed request.
        answer();
    });
}

void LocalSocialNetworks::like(const std::string& objectId) {
    // One flat key for each object, such as "likes/123".
    memory()["likes/" + objectId] = true;
    remember();
}

bool LocalSocialNetworks::likes(const std::string& objectId) const {
    return Record(memory())["likes/" + objectId].boolean();
}

} // namespace platform
