#pragma once

#include "platform/data/Json.h"
#include "platform/services/Outcome.h"
#include "platform/ui/SystemSheets.h"

namespace platform {

class Host;

/// How a stand-in treats requests. Anything but NORMAL is for tests.
enum class Conduct {
    NORMAL,
    UNSUPPORTED,
    REFUSE, ///< Says no without asking the player.
    FAIL,
    SILENT, ///< Never answers.
};

/// A text of the system's, in each language that it speaks.
struct Phrase {
    std::string_view en;
    std::string_view es;
    std::string_view pt;
};

inline constexpr Phrase PHRASE_CANCEL{"Cancel", "Cancelar", "Cancelar"};
inline constexpr Phrase PHRASE_CLOSE{"Close", "Cerrar", "Fechar"};

/// The way back to whoever made one request. Copies share it.
template <typename Answer>
class Reply {
public:
    template <typename Handler>
    Subscription to(Handler handler) const {
        return line_->on(ANSWERED, std::move(handler));
    }
    void operator()(Answer answer) const { line_->dispatch(ANSWERED, answer); }

private:
    static constexpr Event<Answer> ANSWERED{"answered"};

    std::shared_ptr<EventDispatcher> line_ = std::make_shared<EventDispatcher>();
};

/// What the local stand-ins for outside services share: answers on a later frame, sheets that say they are
/// local, and a small memory among the player's files. Nothing leaves the machine.
class StandIn {
public:
    /// `name` marks its trace lines, and names its memory file.
    StandIn(Host& host, std::string name);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    Conduct conduct() const { return conduct_; }
    void setConduct(Conduct conduct) { conduct_ = conduct; }
    /// The services exist only on phones and tablets.
    bool available() const;

protected:
    static constexpr double DAY_MILLISECONDS = 24 * 60 * 60 * 1000;

    Host& host() const { return host_; }
    /// Never give it a key or a token.
    void trace(std::string_view line) const;
    std::string say(const Phrase& phrase) const;

    /// Runs `answer` between frames, once that many seconds of them have passed; never, when silent.
    void later(std::function<void()> answer, double seconds = 0);
    /// Shows a sheet, with a last line that says it is a stand-in's.
    SystemSheets::Id present(Sheet sheet);
    /// Asks the player for a yes or a no, unless the conduct has already settled the outcome.
    void confirm(const Phrase& title, std::string text, const Phrase& yes, OutcomeHandler handler);
    /// Gives the outcome of a request that needs nothing from the player.
    void settle(OutcomeHandler handler);

    /// An object; empty at first, and when the file is damaged.
    Json& memory() const;
    /// False when the memory could not be written.
    bool remember();

private:
    struct Errand {
        std::function<void()> run;
        double secondsLeft = 0;
    };

    void runErrands(double seconds);

    Host& host_;
    std::string name_;
    Conduct conduct_ = Conduct::NORMAL;
    std::vector<Errand> errands_;
    mutable std::unique_ptr<Json> memory_;
    Subscription frames_;
};

} // namespace platform
