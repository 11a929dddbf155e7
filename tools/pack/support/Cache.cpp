/*
 * Keeps results as zip archives, each named by a SHA-256 of the packer's digest and the caller's
 * inputs. A hit renews the file's modification time, so that time means last use, and pruning goes
 * by it.
 */
#include "pack/support/Cache.h"

#include "platform/data/DataError.h"
#include "platform/data/Format.h"
#include "platform/data/Sha256.h"
#include "platform/data/Zip.h"

#include <optional>

namespace tools::pack {
namespace {

namespace fs = std::filesystem;

// Includes the dot, as findFiles() compares it with what path::extension() gives.
constexpr std::string_view EXTENSION = ".cached";
constexpr std::chrono::hours KEEP_UNUSED{7 * 24};

// A DataError, such as readFile() throws for a missing entry, counts as a miss, so the result is
// made afresh.
std::optional<Files> load(const Path& entry) {
    try {
        const platform::Zip archive(readFile(entry));
        Files files;
        for (const std::string& name : archive.files())
            files[name] = archive.read(name);
        return files;
    } catch (const platform::DataError&) {
        return std::nullopt;
    }
}

} // namespace

Files Cache::fetch(std::string_view inputs, const std::function<Files()>& make) const {
    const std::string key = platform::format("%s %s", GRAVESHAFT_PACKER_DIGEST, inputs);
    const Path entry = folder_ / platform::sha256Hex(platform::asBytes(key)).append(EXTENSION);
    if (auto files = load(entry)) {
        fs::last_write_time(entry, fs::file_time_type::clock::now());
        return std::move(*files);
    }
    // Packers that miss together each make the result; writeFile() renames a finished file into
    // place.
    Files files = make();
    writeFile(entry, makeZip(files));
    return files;
}

void Cache::prune() const {
    const auto limit = fs::file_time_type::clock::now() - KEEP_UNUSED;
    std::error_code ignored; // Another packer may be pruning too.
    for (const Path& entry : findFiles(folder_, EXTENSION)) {
        if (fs::last_write_time(entry, ignored) < limit)
            fs::remove(entry, ignored);
    }
}

// Folders are left out, so moving the files changes nothing, but renaming or reordering them does.
std::string fingerprint(const std::vector<Path>& files) {
    std::string digests;
    for (const Path& file : files)
        digests += file.filename().string() + platform::sha256Hex(readFile(file));
    return platform::sha256Hex(platform::asBytes(digests));
}

} // namespace tools::pack
