/*
 * Command line of the packer: the first word and the exact number of arguments choose between
 * packing the libraries and writing the splash source. A command line that fits neither prints the
 * usage, an exception prints its message, and both end in a failing exit status.
 */
#include "pack/Packer.h"
#include "pack/graphics/SplashSource.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr std::string_view USAGE = R"(usage: pack libraries CONTENT CACHE LIBRARY_FOLDER CONTACT_SHEET_FOLDER
       pack splash CONTENT CACHE SOURCE_FILE
)";

bool run(const std::vector<std::string>& arguments) {
    using namespace tools::pack;
    // Makes paths independent of any later change of the working directory.
    const auto path = [&](std::size_t index) { return std::filesystem::absolute(arguments[index]); };
    if (arguments.size() == 5 && arguments[0] == "libraries") {
        const Sources sources{path(1), GRAVESHAFT_DISPLAY_FONT, GRAVESHAFT_SMALL_FONT, GRAVESHAFT_SOUND_FONT,
                              GRAVESHAFT_C_KEY};
        packLibraries(sources, Cache(path(2)), path(3), path(4));
        return true;
    }
    if (arguments.size() == 4 && arguments[0] == "splash") {
        writeFile(path(3), platform::asBytes(makeSplashSource(path(1), Cache(path(2)))));
        return true;
    }
    // Tells main() to print the usage.
    return false;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (run({argv + 1, argv + argc}))
            return EXIT_SUCCESS;
        std::cerr << USAGE;
    } catch (const std::exception& error) {
        std::cerr << "pack: error: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
