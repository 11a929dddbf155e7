#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tests {

/// Compares `actual` with the reviewed text in `tests/golden/<name>.txt`, and reports the first line that
/// differs. With GRAVESHAFT_REWRITE_GOLDEN=1 in the environment (`make golden`), it writes `actual` there
/// instead, for a reviewer to read in the diff.
inline void expectMatchesGolden(std::string_view name, const std::string& actual) {
    const std::string path = std::string(GRAVESHAFT_TESTS_DIR) + "/golden/" + std::string(name) + ".txt";
    if (const char* rewrite = std::getenv("GRAVESHAFT_REWRITE_GOLDEN");
        rewrite && std::string_view(rewrite) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path << " is missing: write it with `make golden` and review it";
    std::stringstream expected;
    expected << file.rdbuf();
    if (expected.str() == actual) {
        return;
    }
    std::istringstream wanted(expected.str());
    std::istringstream got(actual);
    std::string wantedLine;
    std::string gotLine;
    for (int line = 1;; ++line) {
        const bool moreWanted = static_cast<bool>(std::getline(wanted, wantedLine));
        const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
        if (!moreWanted && !moreGot) {
            break;
        }
        if (!moreWanted || !moreGot || wantedLine != gotLine) {
            ADD_FAILURE() << name << " differs from " << path << " at line " << line
                          << "\n  expected: " << (moreWanted ? wantedLine : "(the end)")
                          << "\n  actual:   " << (moreGot ? gotLine : "(the end)")
                          << "\nIf the change is meant, run `make golden` and review the diff.";
            return;
        }
    }
    ADD_FAILURE() << name << " differs from " << path << " only in its line endings";
}

} // namespace tests
