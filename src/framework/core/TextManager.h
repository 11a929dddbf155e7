#pragma once

#include "platform/core/Singleton.h"

#include <map>
#include <string_view>

namespace platform {
class AppFiles;
}

namespace framework {

/// The texts of the active language, by their ids "<section>.<key>".
class TextManager : public platform::Singleton<TextManager> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    explicit TextManager(const platform::AppFiles& files) : files_(files) {}

    const std::string& languageCode() const { return languageCode_; }
    /// Whether there is a text file for the code. A code is letters only, since it becomes part of a path.
    bool hasLanguage(std::string_view code) const;
    /// Throws DataError for a language that it does not have. Texts handed out earlier are gone afterwards.
    void setLanguage(std::string_view code);

    /// Throws a DataError that names an unknown id.
    const std::string& getText(std::string_view id) const;
    /// Null for an unknown id.
    const std::string* findText(std::string_view id) const;
    const Texts& texts() const { return texts_; }

private:
    const platform::AppFiles& files_;
    std::string languageCode_;
    Texts texts_;
};

inline const std::string& getText(std::string_view id) {
    return TextManager::instance().getText(id);
}

} // namespace framework
