#pragma once

#include <string>
#include <vector>

namespace tools::pack {

using Words = std::vector<std::string>;

/// Runs a program from the search path, without a shell, and gives what it printed. When it fails, that
/// is the message of the exception.
std::string runProgram(Words command);

/// Splits at white space.
Words splitWords(const std::string& text);

} // namespace tools::pack
