/*
 * Makes, alters and encodes clips by running command-line audio programs on files in a scratch
 * folder. Audio passes between them as headerless 32-bit float samples, and runSox loads the
 * result back into a Clip. The file names are fixed and each call overwrites the last one's files,
 * so calls on one Studio must not overlap, even though the methods are const.
 */
#include "pack/audio/Studio.h"

#include "platform/data/DataError.h"

#include <cstring>

namespace tools::pack {
namespace {

// SoX's -R seeds its random generator the same way on each run, which keeps generated noise
// repeatable.
Words sox(std::initializer_list<Words> parts) {
    Words command{"sox", "-R", "--no-dither"};
    for (const Words& part : parts)
        command.insert(command.end(), part.begin(), part.end());
    return command;
}

} // namespace

Clip Studio::synthesize(const Words& effects) const {
    return runSox({"-r", std::to_string(Clip::RATE), "-n"}, effects);
}

Clip Studio::perform(std::string_view abc, bool withReverb) const {
    const Path score = scratch_ / "tune.abc";
    const Path midi = scratch_ / "tune.mid";
    const Path take = scratch_ / "take.raw";
    writeFile(score, platform::asBytes(abc));
    const std::string report = runProgram({"abc2midi", score, "-o", midi});
    if (report.find("Error") != report.npos || report.find("Warning") != report.npos)
        throw platform::DataError(report, "abc2midi");
    // Without the last setting, every sample of the sound font is decompressed before the first note.
    runProgram({"fluidsynth", "--no-midi-in", "--no-shell", "--gain=0.25", "--chorus=0",
                withReverb ? "--reverb=1" : "--reverb=0", "--sample-rate=" + std::to_string(Clip::RATE),
                "--audio-file-type=raw", "--audio-file-format=float", "--fast-render=" + take.string(), "-o",
                "synth.dynamic-sample-loading=1", soundFont_, midi});
    // FluidSynth renders stereo, hence the 2. This pass without effects converts the take to the
    // studio's own channel count.
    return runSox(rawFile(take, 2), {});
}

Clip Studio::process(const Clip& clip, const Words& effects) const {
    // Without effects the clip keeps its own channel count; otherwise it comes back with
    // channels_.
    return effects.empty() ? clip : runSox(asInput(clip), effects);
}

Bytes Studio::encode(const Clip& clip, int quality) const {
    const Path file = scratch_ / "clip.ogg";
    runProgram(sox({asInput(clip), {"--compression", std::to_string(quality), "--comment", "", file}}));
    return readFile(file);
}

Words Studio::rawFile(const Path& file, int channels) {
    // Raw files have no header, so type, rate and channels must be spelled out before each file
    // name.
    return {"-t", "f32", "-r", std::to_string(Clip::RATE), "-c", std::to_string(channels), file};
}

Words Studio::asInput(const Clip& clip) const {
    const Path file = scratch_ / "input.raw";
    writeFile(file, {reinterpret_cast<const std::uint8_t*>(clip.samples.data()),
                     clip.samples.size() * sizeof(float)});
    return rawFile(file, clip.channels);
}

Clip Studio::runSox(const Words& input, const Words& effects) const {
    const Path file = scratch_ / "output.raw";
    // SoX expects input, output, then effects. The output has another name than asInput's file,
    // which is still being read.
    runProgram(sox({input, rawFile(file, channels_), effects}));
    const Bytes bytes = readFile(file);
    if (bytes.empty())
        throw platform::DataError("the result is empty", "sox");
    Clip clip{channels_, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * sizeof(float));
    return clip;
}

} // namespace tools::pack
