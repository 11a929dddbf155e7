/*
 * Renders tunes and sound recipes to Ogg Vorbis clips and gathers them in one library. Each source
 * file or recipe first becomes a job, and the jobs then run in parallel, each through the cache,
 * so only clips with changed inputs are rendered. Effects are mixed from layers, while music is
 * one performance cut to its loop; both end in the same mastering step. Errors are reported with
 * the place of the source that caused them.
 */
#include "pack/audio/AudioLibrary.h"

#include "pack/audio/SoundRecipe.h"
#include "pack/audio/Studio.h"
#include "pack/support/Parallel.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"

#include <cmath>
#include <cstdlib>

namespace tools::pack {
namespace {

/// How a kind of clip is finished. Levels are in decibels below full scale.
struct Mastering {
    double loudness;
    // The span over which loudness is measured: short for effects, longer for music.
    double windowSeconds;
    int vorbisQuality;
};

constexpr Mastering EFFECT{-14, 0.1, 3};
constexpr Mastering MUSIC{-19, 3, 3};
/// Leaves room for the overshoot of lossy coding.
constexpr double PEAK_CEILING = -2;
/// SoX clips between effects, so it is handed clips that peak no higher than this.
constexpr double WORKING_PEAK = -12;
// -58 dB. It is an absolute level, so a clip has to be brought to the working peak before it is
// trimmed against this.
constexpr double INAUDIBLE = WORKING_PEAK - 46;
/// A tune may end on a short rest, and its last notes may ring on for a while.
constexpr double LONGEST_CLOSING_REST = 0.5;
constexpr double LONGEST_RING = 4;

struct Job {
    std::string name;
    // Named in error messages, whereas the source below is part of the cache key.
    std::string place;
    std::string source;
    std::function<Bytes()> render;
};

Clip withPeak(Clip clip, double level) {
    // The peak of a silent clip is not finite, and no gain could bring it to a level. Otherwise
    // the difference is the gain: from a peak of -20 to a level of -12 it is 8 dB.
    const double peak = clip.peakLevel();
    if (!std::isfinite(peak))
        throw std::runtime_error("is silent");
    clip.amplify(level - peak);
    return clip;
}

Bytes master(Clip clip, const Mastering& mastering, const Studio& studio) {
    // Ears and small speakers make little of deep bass, so it does not count towards loudness.
    const Clip heard = studio.process(clip, {"highpass", "150"});
    // The smaller gain wins, so a clip with sharp peaks may stay below its target loudness. An
    // effect heard at -20 that peaks at -5 would need 6 dB for loudness but has room for only 3,
    // and gets 3.
    clip.amplify(std::min(mastering.loudness - heard.loudness(mastering.windowSeconds),
                          PEAK_CEILING - clip.peakLevel()));
    return studio.encode(clip, mastering.vorbisQuality);
}

Clip renderLayer(const SoundRecipe::Layer& layer, const Studio& studio) {
    // Without a tune the effects themselves generate the sound; with one they are applied to the
    // performed notes.
    if (layer.tune.empty())
        return studio.synthesize(layer.effects);
    Clip notes = withPeak(studio.perform(layer.tune, /*withReverb=*/false), WORKING_PEAK);
    notes.trimHead(INAUDIBLE);
    return studio.process(notes, layer.effects);
}

Bytes renderSound(const SoundRecipe& recipe, const Path& soundFont) {
    const Studio studio(soundFont, 1);
    Clip mix;
    // Each layer is brought to its own level before it is added, so a recipe's levels hold however
    // loud a layer comes out of its effects.
    for (const SoundRecipe::Layer& layer : recipe.layers)
        mix.mixIn(withPeak(renderLayer(layer, studio), layer.level), layer.startSeconds);
    // Mixing and the finishing effects both shift the peak, so it is set again after each: first
    // to leave SoX headroom, then to make the trimming threshold fit.
    mix = withPeak(studio.process(withPeak(mix, WORKING_PEAK), recipe.finish), WORKING_PEAK);
    mix.trimTail(INAUDIBLE);
    return master(std::move(mix), EFFECT, studio);
}

/// From the tune's header lines "Q:1/4=<tempo>" and "N:loops after <count> beats".
double loopSeconds(const std::string& abc) {
    const auto numberAfter = [&](const std::string& label) {
        // The line break before the label makes it match only at the start of a line, and not on
        // the very first one. A missing label and a value that is no number both come out as 0 and
        // are refused.
        const auto at = abc.find('\n' + label);
        const double number = at == abc.npos ? 0 : std::atof(&abc[at + 1 + label.size()]);
        if (number <= 0)
            throw std::runtime_error("needs a header line that starts \"" + label + '"');
        return number;
    };
    // Beats times 60 over beats a minute: 32 beats at a tempo of 120 loop after 16 s.
    return numberAfter("N:loops after") * 60 / numberAfter("Q:1/4=");
}

Bytes renderMusic(const std::string& abc, const Path& soundFont) {
    const double length = loopSeconds(abc);
    const Studio studio(soundFont, 2);
    Clip take = withPeak(studio.perform(abc, /*withReverb=*/true), WORKING_PEAK);
    take.trimHead(INAUDIBLE);
    take.trimTail(INAUDIBLE);
    // For a loop of 16 s, a take of 15.5 to 20 s passes. Both ends are trimmed beforehand, so
    // silence around the tune does not count.
    if (take.seconds() < length - LONGEST_CLOSING_REST || take.seconds() > length + LONGEST_RING)
        throw std::runtime_error(
            platform::format("lasts %s s, but loops after %s s", take.seconds(), length));
    take.foldIntoLoop(length);
    return master(std::move(take), MUSIC, studio);
}

std::vector<Job> findJobs(const Sources& sources) {
    std::vector<Job> jobs;
    const Path& soundFont = sources.soundFont;
    for (const Path& file : findFiles(sources.content / "music", ".abc")) {
        const std::string abc = readText(file);
        // The job copies the text and the font's path, since it runs after this function's locals
        // are gone.
        jobs.push_back({file.stem(), file, abc, [=] { return renderMusic(abc, soundFont); }});
    }
    for (const Path& file : findFiles(sources.content / "sounds", ".sounds")) {
        for (const SoundRecipe& recipe : parseRecipes(readText(file), file))
            jobs.push_back(
                {recipe.name, recipe.place, recipe.text, [=] { return renderSound(recipe, soundFont); }});
    }
    return jobs;
}

} // namespace

Files packAudio(const Sources& sources, const Cache& cache) {
    const std::vector<Job> jobs = findJobs(sources);
    auto rendered = parallelMap(jobs, [&](const Job& job) {
        // The sound font enters the key by its path, not by its contents.
        const std::string inputs =
            platform::format("audio %s %s %s", job.name, sources.soundFont.string(), job.source);
        try {
            return cache.fetch(inputs, [&] { return Files{{job.name + ".ogg", job.render()}}; });
        } catch (const std::runtime_error& error) {
            throw platform::DataError(error.what(), job.place);
        }
    });
    Files library;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        library.merge(rendered[i]);
        // Merging leaves behind an entry whose name is already taken, so anything left over is a
        // duplicate. It is reported at the place of the later job.
        if (!rendered[i].empty())
            throw platform::DataError("another sound has this name", jobs[i].place);
    }
    return library;
}

} // namespace tools::pack
