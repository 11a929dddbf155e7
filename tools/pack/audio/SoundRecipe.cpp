/*
 * Reads sound recipes line by line into a list. A "sound" line opens a recipe, and the "finish"
 * and layer lines after it go to the latest one opened. Each layer line becomes either a complete
 * ABC tune with optional effects or a bare synth chain. Malformed lines throw a DataError that
 * carries file and line.
 */
#include "pack/audio/SoundRecipe.h"

#include "platform/data/DataError.h"
#include "platform/data/Format.h"

#include <sstream>

namespace tools::pack {
namespace {

using platform::DataError;

/// One unit of note length lasts 50 ms, and every note is struck equally hard.
constexpr std::string_view TUNE =
    "X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI beat 110 110 110 1\n%%MIDI %s\n%s\n";

std::string readUntil(std::istream& in, char end) {
    std::string text;
    std::getline(in, text, end);
    return text;
}

SoundRecipe::Layer parseLayer(const std::string& line, const std::string& place) {
    SoundRecipe::Layer layer;
    std::istringstream in(line);
    std::string source;
    if (!(in >> layer.startSeconds >> layer.level >> source) || layer.startSeconds < 0)
        throw DataError("a layer reads: start, level, source", place);

    // The notes run up to "|" and whatever follows is effects. "notes" without a program number
    // fails here and falls through to the throw.
    if (int program = 0; source == "notes" && in >> program)
        layer.tune = platform::format(TUNE, platform::format("program %s", program), readUntil(in, '|'));
    else if (source == "drums")
        layer.tune = platform::format(TUNE, "channel 10", readUntil(in, '|'));
    else if (source != "synth")
        throw DataError("a layer's source is \"synth\", \"notes <program>\" or \"drums\"", place);
    // The word "synth" has already been read from the stream, so it is put back at the front of
    // the chain. An empty tune marks that case.
    layer.effects = splitWords((layer.tune.empty() ? source : "") + readUntil(in, '\n'));
    return layer;
}

} // namespace

std::vector<SoundRecipe> parseRecipes(const std::string& text, const std::string& fileName) {
    std::vector<SoundRecipe> recipes;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts before blank and comment lines are skipped, so the number matches the file.
        const std::string place = platform::format("%s, line %s", fileName, ++lineNumber);
        const Words words = splitWords(line);
        if (words.empty() || words[0].starts_with('#'))
            continue;
        if (words[0] == "sound" && words.size() == 2)
            recipes.push_back({words[1], place, {}, {}, {}});
        else if (recipes.empty())
            throw DataError("expected \"sound <name>\"", place);
        else if (words[0] == "finish")
            recipes.back().finish.insert(recipes.back().finish.end(), words.begin() + 1, words.end());
        else
            recipes.back().layers.push_back(parseLayer(line, place));
        // Skipped lines never get here, so editing a comment leaves a recipe's text unchanged.
        recipes.back().text += line + '\n';
    }
    return recipes;
}

} // namespace tools::pack
