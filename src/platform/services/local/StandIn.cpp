#include "platform/services/local/StandIn.h"

#include "platform/data/DataError.h"
#include "platform/data/Format.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {
namespace {

constexpr Phrase LOCAL_NOTE{"Local stand-in: nothing is sent.", "Simulación local: no se envía nada.",
                            "Simulação local: nada é enviado."};

constexpr int NO_BUTTON = 0;
constexpr int YES_BUTTON = 1;
constexpr int DEEPEST_MEMORY = 8;

Json parseMemory(const std::string& text) {
    // Drops whatever is nested too deep while parsing. The false below keeps bad text from
    // throwing: it gives a discarded value, which is not an object, and so an empty memory.
    const auto shallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= DEEPEST_MEMORY; };
    Json memory = Json::parse(text, shallow, false);
    return memory.is_object() ? memory : Json::object();
}

} // namespace

StandIn::StandIn(Host& host, std::string name)
    : host_(host), name_(std::move(name)),
      frames_(host.on(EVENT_FRAME_STARTED, [this](double seconds) { runErrands(seconds); })) {}

StandIn::~StandIn() = default;

bool StandIn::available() const {
    return conduct_ != Conduct::UNSUPPORTED && !host_.device().manufacturer().empty();
}

void StandIn::trace(std::string_view line) const {
    host_.log(LogLevel::TRACE, format("[%s] %s", name_, line));
}

std::string StandIn::say(const Phrase& phrase) const {
    const auto& languages = host_.device().languages;
    // "pt-BR" becomes "pt", and a tag with no hyphen stays whole. An empty list, or any other
    // language, gets English.
    const std::string language = languages.empty() ? "" : languages[0].substr(0, languages[0].find('-'));
    return std::string(language == "es" ? phrase.es : language == "pt" ? phrase.pt : phrase.en);
}

void StandIn::later(std::function<void()> answer, double seconds) {
    // Tested when the answer is queued: turning silent later does not stop answers already
    // waiting.
    if (conduct_ != Conduct::SILENT) {
        errands_.push_back({std::move(answer), seconds});
    }
}

void StandIn::runErrands(double seconds) {
    // The queue is swapped out before the walk, so an errand that calls later adds to the new one.
    // What it adds runs on the next frame at the earliest.
    for (Errand& errand : std::exchange(errands_, {})) {
        // With frames of 2 seconds, a wait of 5 goes to 3, 1 and -1, and runs on the third.
        if ((errand.secondsLeft -= seconds) <= 0) {
            errand.run();
        } else {
            errands_.push_back(std::move(errand));
        }
    }
}

SystemSheets::Id StandIn::present(Sheet sheet) {
    sheet.text += "\n\n" + say(LOCAL_NOTE);
    return host_.sheets().show(std::move(sheet));
}

void StandIn::confirm(const Phrase& title, std::string text, const Phrase& yes, OutcomeHandler handler) {
    if (conduct_ != Conduct::NORMAL) {
        settle(std::move(handler));
        return;
    }
    // The order of the buttons must match NO_BUTTON and YES_BUTTON, since the handler gets a
    // position.
    present({say(title), std::move(text), {say(PHRASE_CANCEL), say(yes)}, NO_BUTTON, [handler](int button) {
                 handler(button == YES_BUTTON ? Outcome::SUCCEEDED : Outcome::CANCELLED);
             }});
}

void StandIn::settle(OutcomeHandler handler) {
    // Fixed now, not when the answer is delivered. SILENT also maps to FAILED, but later drops it.
    const Outcome outcome = conduct_ == Conduct::NORMAL   ? Outcome::SUCCEEDED
                            : conduct_ == Conduct::REFUSE ? Outcome::CANCELLED
                                                          : Outcome::FAILED;
    later([handler = std::move(handler), outcome] { handler(outcome); });
}

Json& StandIn::memory() const {
    if (!memory_) {
        // An empty object is in place before the file is read, so a DataError is logged and leaves
        // a usable memory. A missing file reads as empty text, which ends the same way.
        memory_ = std::make_unique<Json>(Json::object());
        try {
            *memory_ = parseMemory(host_.stores().read(name_ + ".json").value_or(""));
        } catch (const DataError& error) {
            host_.log(LogLevel::ERROR, error.what());
        }
    }
    return *memory_;
}

bool StandIn::remember() {
    // Invalid UTF-8 is written as replacement characters; the library's default handler would
    // throw.
    return host_.store(name_ + ".json", memory().dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace platform
