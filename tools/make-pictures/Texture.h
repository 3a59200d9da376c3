// Smooth value noise from a fixed seed, for the mottled grounds of the
// pictures. The same seed gives the same field on every machine: the hash is
// our own integer arithmetic, not the C library's generator.
#pragma once

#include <cstdint>

class Texture {
public:
    explicit Texture(std::uint32_t seed) : m_seed(seed) {}

    // Sum of `octaves` layers of value noise at (x, y); the first layer has
    // cells of `scale` pixels, each further layer half the cell and half the
    // weight. The result lies in [0, 1].
    double Fractal(double x, double y, double scale, int octaves) const;

private:
    double Lattice(std::int32_t ix, std::int32_t iy, int octave) const;
    double Smooth(double x, double y, int octave) const;

    std::uint32_t m_seed;
};
