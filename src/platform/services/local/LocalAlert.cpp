/*
 * Shows an alert as a sheet and turns the chosen button's number into text for the handler.
 */
#include "platform/services/local/LocalAlert.h"

#include "platform/runtime/Host.h"

namespace platform {

Subscription LocalAlert::show(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons, Handler handler) {
    const Reply<const std::string&> reply;
    // One past the last button: with two buttons the back key is 2, which is answered as "-1".
    const auto backKey = static_cast<int>(buttons.size());
    const auto answer = [reply, backKey](int button) {
        reply(std::to_string(button == backKey ? -1 : button));
    };
    if (conduct() == Conduct::NORMAL) {
        present({title, message, buttons, backKey, answer});
    } else {
        // Any other conduct answers as if the back key had been pressed.
        later([answer, backKey] { answer(backKey); });
    }
    return reply.to(std::move(handler));
}

} // namespace platform
