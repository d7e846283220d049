// Smooth value noise on a lattice, hashed from integer coordinates and a seed (no tables, no state).
#pragma once

#include <cstdint>

class ValueNoise {
 public:
  explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

  // Smoothly interpolated noise in [0, 1]; one lattice cell per unit.
  double At(double x, double y) const;

  // Sum of octaves, each twice as fine and half as strong; in [0, 1], scale = size of the coarsest cell.
  double Fractal(double x, double y, double scale, int octaves) const;

  // One-dimensional noise in [0, 1] for things that vary along a line or in time.
  double At1(double x) const { return At(x, 0.5); }

 private:
  double Lattice(std::int32_t ix, std::int32_t iy) const;
  std::uint32_t seed_;
};
