/*
 * Keeps one local leaderboard and offers it through two front ends, a native extension called by
 * function name and a Game Center. Both use the same join, submit and showScores; they differ in
 * how the answer travels, as a status event or through a Reply. A score is kept only once the
 * player has joined, and joining is remembered along with the scores.
 */
#include "platform/services/local/LocalLeaderboards.h"

#include "platform/core/Numbers.h"
#include "platform/data/Format.h"
#include "platform/data/Record.h"
#include "platform/runtime/Host.h"
#include "platform/runtime/Locale.h"

#include <nlohmann/json.hpp>

#include <set>

namespace platform {
namespace {

constexpr Phrase BOARD_TITLE{"Leaderboard", "Clasificación", "Classificação"};
constexpr Phrase TERMS{"Terms of service: your best scores are kept in a file on this device.",
                       "Condiciones de uso: tus mejores marcas se guardan en un archivo de este equipo.",
                       "Termos de uso: suas melhores marcas ficam em um arquivo deste aparelho."};
constexpr Phrase ACCEPT{"Accept", "Aceptar", "Aceitar"};
constexpr Phrase INVITATION{"Sign in as the local player to keep your best scores.",
                            "Entra como jugador local para guardar tus mejores marcas.",
                            "Entre como jogador local para guardar suas melhores marcas."};
constexpr Phrase SIGN_IN{"Sign in", "Entrar", "Entrar"};
constexpr Phrase SCORE_LINE{"#%s   Floors: %s", "#%s   Pisos: %s", "#%s   Andares: %s"};
constexpr Phrase NO_SCORES{"No scores yet.", "Aún no hay marcas.", "Ainda não há marcas."};

} // namespace

bool LocalLeaderboard::joined() const {
    return Record(memory())["joined"].boolean();
}

std::vector<int> LocalLeaderboard::scores() const {
    const std::vector<int> kept = Record(memory())["scores"].integers();
    // A game may send its standing record again and again; it takes one place.
    const std::set<int, std::greater<>> ranked(kept.begin(), kept.end());
    // The set runs from high to low, so lower_bound(0) is the first entry that is not above 0.
    // From 5, 9, 5, 0 and -2 this leaves 9 and 5.
    std::vector<int> best(ranked.begin(), ranked.lower_bound(0));
    best.resize(std::min(best.size(), MAX_SCORES));
    return best;
}

void LocalLeaderboard::join(const Phrase& question, const Phrase& yes, OutcomeHandler handler) {
    // A player who has joined is not asked again, but the answer still comes later, as it would
    // from a dialog.
    if (joined()) {
        later([handler] { handler(Outcome::SUCCEEDED); });
        return;
    }
    confirm(BOARD_TITLE, say(question), yes, [this, handler](Outcome outcome) {
        if (outcome == Outcome::SUCCEEDED) {
            // Stored before the handler runs, so a handler that submits a score at once finds the
            // player joined.
            memory()["joined"] = true;
            remember();
        }
        handler(outcome);
    });
}

void LocalLeaderboard::submit(int score, OutcomeHandler handler) {
    // Noted whatever the outcome, even when the score is then turned down.
    sent_.push_back(score);
    settle([this, score, handler](Outcome outcome) {
        // The order matters: keep runs only after a success and for a joined player, so a failed
        // submission leaves the stored scores untouched.
        handler(outcome == Outcome::SUCCEEDED && joined() && keep(score) ? outcome : Outcome::FAILED);
    });
}

bool LocalLeaderboard::keep(int score) {
    std::vector<int> all = scores();
    all.push_back(score);
    // Stores the raw list first so that scores() can read it back sorted, without repeats and cut
    // to size. A score too low for the list drops out here but still counts as submitted.
    memory()["scores"] = all;
    memory()["scores"] = scores();
    return remember();
}

void LocalLeaderboard::showScores() {
    std::string lines;
    std::string number;
    int rank = 0;
    for (const int score : scores()) {
        host().locale().formatNumber(number, score, 0);
        lines += (lines.empty() ? "" : "\n") + format(say(SCORE_LINE), ++rank, number);
    }
    // The text is built before the wait, so the sheet shows the scores as they were at the time of
    // the call.
    later([this, lines] {
        present({say(BOARD_TITLE), lines.empty() ? say(NO_SCORES) : lines, {say(PHRASE_CLOSE)}, 0});
    });
}

// Only the question about the terms is answered by the return value. The other requests return
// null, and joining and submitting report their result later as a status event; an unknown name is
// traced and otherwise ignored.
Json LocalScoreService::call(std::string_view function, const Json& arguments) {
    trace(function);
    if (function == "isTermsOfServiceAccepted") {
        return joined();
    }
    if (function == "showTermsOfService") {
        join(TERMS, ACCEPT, reporting("TOS_ACCEPTED", "TOS_REJECTED"));
    } else if (function == "submitScore") {
        submit(Record(arguments)[0].integer(),
               reporting("SCORE_SUBMISSION_SUCCEEDED", "SCORE_SUBMISSION_FAILED"));
    } else if (function == "openLeaderboards") {
        showScores();
    }
    return nullptr;
}

OutcomeHandler LocalScoreService::reporting(const char* success, const char* failure) {
    return [this, success, failure](Outcome outcome) {
        dispatch(EVENT_NATIVE_STATUS, {outcome == Outcome::SUCCEEDED ? success : failure, ""});
    };
}

Subscription LocalGameCenter::authenticate(OutcomeHandler handler) {
    // Throws before a Reply exists, so a refused request never reaches the handler.
    requireWilling();
    const Reply<Outcome> reply;
    // The Reply itself serves as the handler, which puts the caller's Subscription between the
    // answer and the caller.
    join(INVITATION, SIGN_IN, reply);
    return reply.to(std::move(handler));
}

Subscription LocalGameCenter::reportScore(double score, std::string_view category, OutcomeHandler handler) {
    requireWilling();
    trace(format("reportScore %s %s", score, category));
    const Reply<Outcome> reply;
    // The category is only traced: scores of all categories share one board, as whole numbers.
    submit(toInt(score), reply);
    return reply.to(std::move(handler));
}

void LocalGameCenter::showLeaderboards() {
    requireWilling();
    showScores();
}

void LocalGameCenter::requireWilling() const {
    // Only REFUSE throws here; other kinds of conduct let the request start and shape its answer
    // later.
    if (!available() || conduct() == Conduct::REFUSE) {
        throw std::runtime_error("Game Center is not available");
    }
}

} // namespace platform
