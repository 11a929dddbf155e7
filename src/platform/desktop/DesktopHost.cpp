/*
 * Puts the desktop parts together behind the host interface: files beside the executable, stores
 * in the user's data folder, ICU for the locale and libcurl for probes. `run` drives the inherited
 * frame loop until an exit status is set.
 */
#include "platform/desktop/DesktopHost.h"

#include "platform/desktop/CurlProbe.h"
#include "platform/desktop/IcuLocale.h"
#include "platform/desktop/UserLocale.h"

#include <cstdio>
#include <filesystem>
#include <random>

namespace platform {
namespace {

std::uint64_t freshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

std::string executableFolder() {
    // Resolving the link finds the program's own folder whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace

DesktopHost::DesktopHost(const DesktopOptions& options)
    : SdlHost(options.title, {options.os, userLanguages()}, freshSeed()), files_(executableFolder()),
      stores_(DiskStores::userFolder(options.dataFolder)),
      locale_(std::make_unique<IcuLocale>(userNumberLocale())), traces_(options.traces) {}

DesktopHost::~DesktopHost() = default;

int DesktopHost::run() {
    // An exit status may be set before the start, and the application is then not started. One
    // turn still runs, and no rest follows the last one.
    if (!exitStatus()) {
        start();
    }
    for (turn(); !exitStatus(); turn()) {
        rest();
    }
    return *exitStatus();
}

void DesktopHost::fillWithEntropy(std::span<std::uint8_t> bytes) {
    std::random_device entropy;
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(entropy());
    }
}

std::unique_ptr<UrlProbe> DesktopHost::probe(const std::string& url) {
    return std::make_unique<CurlProbe>(url);
}

void DesktopHost::log(LogLevel level, std::string_view line) {
    if (level == LogLevel::ERROR || traces_) {
        // The precision bounds the output, since a string view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

} // namespace platform
