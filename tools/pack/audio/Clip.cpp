/*
 * Measures, mixes and cuts audio held in memory, changing the clip in place. Times become sample
 * counts through samplesIn and decibels become factors through toAmplitude, so the loops work on
 * plain interleaved samples. Cuts and offsets fall on whole frames, since an odd shift in a stereo
 * clip would swap left and right.
 */
#include "pack/audio/Clip.h"

#include <algorithm>
#include <cmath>

namespace tools::pack {
namespace {

constexpr double FADE_SECONDS = 0.02;

double toDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

float toAmplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

} // namespace

double Clip::seconds() const {
    return static_cast<double>(samples.size()) / (RATE * channels);
}

// A silent or empty clip gives minus infinity, the logarithm of 0.
double Clip::peakLevel() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return toDecibels(peak);
}

double Clip::loudness(double windowSeconds) const {
    const std::size_t window = samplesIn(windowSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    // Divides by the full window even when the clip is shorter, as if silence followed: 0.1 s of
    // steady tone in a 0.4 s window reads about 6 dB lower.
    return toDecibels(std::sqrt(most / static_cast<double>(window)));
}

void Clip::amplify(double decibels) {
    const float factor = toAmplitude(decibels);
    for (float& sample : samples)
        sample *= factor;
}

void Clip::mixIn(const Clip& other, double startSeconds) {
    const std::size_t start = samplesIn(startSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i];
}

void Clip::trimHead(double level) {
    const float threshold = toAmplitude(level);
    const auto first = std::find_if(samples.begin(), samples.end(),
                                    [&](float sample) { return std::abs(sample) >= threshold; });
    // Steps back to the start of the frame: in stereo, a first loud sample at index 5 cuts at 4.
    // If nothing reaches the level, the clip ends up empty.
    samples.erase(samples.begin(), first - (first - samples.begin()) % channels);
}

void Clip::trimTail(double level) {
    const float threshold = toAmplitude(level);
    const auto frame = static_cast<std::size_t>(channels);
    while (!samples.empty() && (std::abs(samples.back()) < threshold || samples.size() % frame != 0))
        samples.pop_back();
    const std::size_t fade = std::min(samples.size(), samplesIn(FADE_SECONDS));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Clip::foldIntoLoop(double loopSeconds) {
    const std::size_t length = samplesIn(loopSeconds);
    // A tail longer than the loop wraps round repeatedly. A clip shorter than the loop skips this
    // and is padded with silence below.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

std::size_t Clip::samplesIn(double duration) const {
    // Rounds to frames before multiplying: 0.02 s in stereo is 882 * 2 = 1764 samples.
    return static_cast<std::size_t>(std::lround(duration * RATE) * channels);
}

} // namespace tools::pack
