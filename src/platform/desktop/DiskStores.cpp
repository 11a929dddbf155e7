/*
 * Keeps each store as one file in a folder. Names are checked before any path is used for reading
 * or writing. A write goes to a draft that is synced and then renamed over the store, so that a
 * crash leaves either the old text or the new one, not a mixture. System failures are reported as
 * a `DataError` with the path.
 */
#include "platform/desktop/DiskStores.h"

#include "platform/data/DataError.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Closes a file descriptor at the end of its scope.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) {
            ::close(descriptor_);
        }
    }

    bool isOpen() const { return descriptor_ >= 0; }
    bool sync() const { return ::fsync(descriptor_) == 0; }

    bool readAll(std::string& text) const {
        std::array<char, 16384> block;
        ssize_t count = 0;
        // A read that a signal interrupts is tried again. Zero means the end of the file and a
        // negative count an error, which the return value tells apart.
        while ((count = TEMP_FAILURE_RETRY(::read(descriptor_, block.data(), block.size()))) > 0) {
            text.append(block.data(), static_cast<std::size_t>(count));
        }
        return count == 0;
    }

    bool writeAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor_, text.data(), text.size()));
            if (count < 0) {
                return false;
            }
            // The system may accept only part of the text, so the loop goes on with what is left.
            text.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int descriptor_;
};

/// Empty unless the variable holds an absolute path.
fs::path folderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path homeFolder() {
    const fs::path home = folderFromEnvironment("HOME");
    // The account database is asked only when HOME is unset or not absolute.
    const passwd* account = home.empty() ? ::getpwuid(::getuid()) : nullptr;
    return account ? account->pw_dir : home;
}

} // namespace

std::string DiskStores::userFolder(std::string_view name) {
    const fs::path dataHome = folderFromEnvironment("XDG_DATA_HOME");
    return (dataHome.empty() ? homeFolder() / ".local/share" : dataHome) / name;
}

std::optional<std::string> DiskStores::read(std::string_view name) const {
    const std::string path = pathOf(name);
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // A missing file or folder means that the store was never written, which is no error. Any
    // other failure to open throws below.
    if (!file.isOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    std::string text;
    if (!file.isOpen() || !file.readAll(text)) {
        throw DataError(std::strerror(errno), path);
    }
    return text;
}

void DiskStores::write(std::string_view name, std::string_view text) {
    const std::string path = pathOf(name);
    // The call also returns false when the folder already exists, so only the error code tells a
    // failure.
    if (std::error_code error; !fs::create_directories(folder_, error) && error) {
        throw DataError(error.message(), path);
    }
    // A name of its own, so that two running games cannot write into one draft.
    std::string draft = path + ".XXXXXX";
    // Replaces the X's in `draft` with the name it picked, which the rename and the unlink below
    // then use.
    const OpenFile file(::mkostemp(draft.data(), O_CLOEXEC));
    // The order matters: the text must be on disk before the rename, or a power cut could leave
    // the store's name on an incomplete file.
    if (!file.isOpen() || !file.writeAll(text) || !file.sync() ||
        ::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, because the unlink may overwrite errno.
        const int failure = errno;
        ::unlink(draft.c_str());
        throw DataError(std::strerror(failure), path);
    }
    // The new name lasts through a power cut only once the folder is on disk too.
    OpenFile(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
}

std::string DiskStores::location(std::string_view name) const {
    return fs::path(folder_) / name;
}

std::string DiskStores::pathOf(std::string_view name) const {
    // Keeps a store inside the folder: the leading dot rules out ".." and the slash rules out
    // "a/b".
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos) {
        throw DataError("not the name of a store", name);
    }
    return location(name);
}

} // namespace platform
