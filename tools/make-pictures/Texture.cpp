/*
 * Computes noise on demand and stores no grid: Lattice hashes a grid point to a number, Smooth
 * blends the four corners around a position, Fractal adds up the layers. The seed is the only
 * state and never changes here, so the order of calls does not matter.
 */
#include "Texture.h"

#include <cmath>

double Texture::Lattice(std::int32_t ix, std::int32_t iy, int octave) const
{
    std::uint32_t h = m_seed ^ (static_cast<std::uint32_t>(octave) * 0x9E3779B9u);
    h ^= static_cast<std::uint32_t>(ix) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(iy) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return (h & 0xFFFFFFu) / double(0xFFFFFF);
}

double Texture::Smooth(double x, double y, int octave) const
{
    // Floor, unlike a cast, puts -0.25 into cell -1, so the field runs on smoothly below zero.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    // Smoothstep weights hide the lattice's grid.
    auto fade = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = Lattice(ix, iy, octave) * (1 - tx) + Lattice(ix + 1, iy, octave) * tx;
    const double bottom = Lattice(ix, iy + 1, octave) * (1 - tx) + Lattice(ix + 1, iy + 1, octave) * tx;
    return top * (1 - ty) + bottom * ty;
}

double Texture::Fractal(double x, double y, double scale, int octaves) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Smooth(x / scale, y / scale, octave);
        total += weight;
        weight /= 2;
        scale /= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; `octaves` must be at least 1.
    return sum / total;
}
