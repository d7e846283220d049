/*
 * Gives each integer lattice point a hashed value in [0, 1] from its coordinates and the seed,
 * blends the four corners of a point's cell with a smooth fade, and Fractal averages several such
 * layers.
 */
#include "Noise.h"

#include <cmath>

namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Quintic fade: no visible grid creases in the gradients.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

double ValueNoise::Lattice(std::int32_t ix, std::int32_t iy) const {
  // Dividing by the largest 32-bit value maps hashes onto [0, 1] inclusive. Negative cells wrap to
  // large unsigned values and still hash distinctly.
  return Hash(static_cast<std::uint32_t>(ix), static_cast<std::uint32_t>(iy), seed_) * (1.0 / 4294967295.0);
}

double ValueNoise::At(double x, double y) const {
  // floor rather than truncation keeps negative coordinates in the right cell. For x = 2.25: cell
  // 2, offset 0.25, faded weight 0.103515625.
  double fx = std::floor(x), fy = std::floor(y);
  auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
  double tx = Fade(x - fx), ty = Fade(y - fy);
  double top = Lerp(Lattice(ix, iy), Lattice(ix + 1, iy), tx);
  double bottom = Lerp(Lattice(ix, iy + 1), Lattice(ix + 1, iy + 1), tx);
  return Lerp(top, bottom, ty);
}

double ValueNoise::Fractal(double x, double y, double scale, int octaves) const {
  double sum = 0.0, weight = 1.0, total = 0.0, frequency = 1.0 / scale;
  for (int i = 0; i < octaves; ++i) {
    // each octave is shifted so the lattices of the octaves do not line up
    sum += weight * At(x * frequency + 17.31 * i, y * frequency - 9.73 * i);
    total += weight;
    weight *= 0.5;
    frequency *= 2.0;
  }
  // Dividing by the summed weights keeps the result in [0, 1]; three octaves weigh 1, 0.5 and
  // 0.25, totalling 1.75. octaves must be at least 1.
  return sum / total;
}
