/*
 * Plays the chapters named after the output folder, or all of them if none is named. Bad
 * arguments, an exception or a counted failure give a failing exit code.
 */
#include "Chapters.h"

#include <iostream>

// tour <folder> [<chapter>...]
int main(int argc, char** argv) {
    using tools::tour::CHAPTERS;

    // The min keeps the range valid when argc is 1: both ends are then argv + 1.
    const std::vector<std::string_view> wanted(argv + std::min(argc, 2), argv + argc);
    const auto isChapter = [](std::string_view name) {
        return std::any_of(std::begin(CHAPTERS), std::end(CHAPTERS),
                           [&](const auto& c) { return c.name == name; });
    };
    if (argc < 2 || !std::all_of(wanted.begin(), wanted.end(), isChapter)) {
        std::cerr << "usage: tour <folder> [<chapter>...]\nchapters:";
        for (const auto& chapter : CHAPTERS) {
            std::cerr << ' ' << chapter.name;
        }
        std::cerr << '\n';
        return EXIT_FAILURE;
    }
    try {
        tools::tour::Tour tour(argv[1]);
        // Chapters play in table order, whatever the order of the arguments, and a repeated name
        // plays once.
        for (const auto& [name, play] : CHAPTERS) {
            if (wanted.empty() || std::count(wanted.begin(), wanted.end(), name) > 0) {
                tour.beginChapter(name);
                play(tour);
            }
        }
        return tour.failures() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "tour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
