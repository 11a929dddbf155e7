#pragma once

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

#include <map>
#include <optional>

namespace platform {
class Host;
}

namespace framework {

/// Texts under keys, kept in one file. All that a frame stores reaches the disk together when it ends.
class StorageManager : public platform::Singleton<StorageManager> {
public:
    static constexpr std::string_view FILE_NAME = "storage.json";

    explicit StorageManager(platform::Host& host);
    ~StorageManager();

    /// The file is there but could not be read. It then gives no values, and is never overwritten.
    bool damaged() const { return damaged_; }
    /// Where the player finds the file.
    std::string location() const;

    std::optional<std::string> getValue(std::string_view key) const;
    void storeValue(std::string_view key, std::string text);
    /// A write that fails is logged, and tried again by the next flush.
    void flushStorage();

private:
    void load();

    platform::Host& host_;
    std::map<std::string, std::string, std::less<>> values_;
    bool damaged_ = false;
    bool unwritten_ = false;
    bool storedThisFrame_ = false;
    platform::Subscription frames_;
};

} // namespace framework
