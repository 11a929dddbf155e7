#pragma once

#include "pack/audio/Clip.h"
#include "pack/support/Files.h"
#include "pack/support/Program.h"

namespace tools::pack {

/// Makes and shapes clips with SoX, abc2midi and FluidSynth. Results are repeatable, noise included.
class Studio {
public:
    Studio(Path soundFont, int channels) : soundFont_(std::move(soundFont)), channels_(channels) {}

    /// Runs a chain of SoX effects that starts with "synth".
    Clip synthesize(const Words& effects) const;
    /// Plays a tune in ABC notation through the sound font. Any complaint about the notation throws.
    Clip perform(std::string_view abc, bool withReverb) const;
    Clip process(const Clip& clip, const Words& effects) const;
    /// Ogg Vorbis, at a quality from 0 to 10.
    Bytes encode(const Clip& clip, int quality) const;

private:
    static Words rawFile(const Path& file, int channels);
    Words asInput(const Clip& clip) const;
    Clip runSox(const Words& input, const Words& effects) const;

    Path soundFont_;
    int channels_;
    ScratchFolder scratch_;
};

} // namespace tools::pack
