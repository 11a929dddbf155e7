/*
 * Runs the shipped executable as a child process on a temporary data folder, and follows its
 * progress by polling the files it writes there. The folder belongs to this object: the
 * constructor makes it, every start() uses it again, and the destructor removes it.
 */
#include "player/RealProgram.h"

#include "framework/GameConstants.h"
#include "platform/services/local/LocalAnalytics.h"

#include <fstream>
#include <thread>

namespace tools::player {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 120s;

} // namespace

RealProgram::RealProgram() {
    // mkdtemp() writes the chosen name over the X's in place, so the string holds the real path
    // afterwards. The subfolder is made right away so that files can be written before the first
    // start.
    std::string folder = std::filesystem::temp_directory_path() / "graveshaft-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        throw std::system_error(errno, std::generic_category(), folder);
    }
    home_ = folder;
    std::filesystem::create_directory(pathOf(""));
}

RealProgram::~RealProgram() {
    process_.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

void RealProgram::start(const std::string& display) {
    // The last thing that the start-up does before it enters the main menu is to tell analytics.
    const std::string analytics(platform::LocalAnalytics::FILE_NAME);
    process_.reset();
    // An event left by an earlier run would otherwise end the wait below at once.
    std::filesystem::remove(pathOf(analytics));
    process_.emplace(std::vector<std::string>{
        "env", "XDG_DATA_HOME=" + home_.string(), "DISPLAY=" + display,
        display.empty() ? "SDL_VIDEODRIVER=offscreen" : "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
        "http_proxy=http://127.0.0.1:9", "https_proxy=http://127.0.0.1:9",
        "no_proxy=", "NO_PROXY=", std::string(GRAVESHAFT_APP_DIR) + "/graveshaft"});
    waitUntil("the start-up",
              [&] { return read(analytics).find(framework::FLURRY_EVENT_GAME_INIT) != std::string::npos; });
}

std::string RealProgram::read(const std::string& file) const {
    std::string text;
    // With a null character as the delimiter, one call reads a whole text file, line breaks
    // included.
    std::getline(std::ifstream(pathOf(file)), text, '\0');
    return text;
}

void RealProgram::write(const std::string& file, const std::string& text) const {
    std::ofstream(pathOf(file)) << text;
}

// Needs a process from start(), as it asks process_ whether it still runs.
void RealProgram::waitUntil(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (!process_->running() || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for " + what +
                                     (process_->running() ? "" : "; the program has ended"));
        }
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace tools::player
