#pragma once

#include <string>
#include <vector>

namespace platform {

/// The languages that the environment asks for, as tags such as "pt-BR", the preferred one first. Never
/// empty.
std::vector<std::string> userLanguages();

/// The tag of the locale in which the environment wants its numbers.
std::string userNumberLocale();

} // namespace platform
