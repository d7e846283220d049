// The board's background: layered misty mountains along the top where the road's cards lie, a pine
// bough and a pale moon around the message log, a quiet shore below it and grasses under the hand.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Bmp.h"
#include "Ink.h"
#include "Noise.h"
#include "Pictures.h"
#include "Rng.h"
#include "Shapes.h"

namespace {

constexpr Rgb kPaper{243, 237, 224};
constexpr Rgb kInk{38, 40, 46};
constexpr Rgb kBlueInk{70, 84, 104};

void Paper(Canvas& canvas) {
  ValueNoise fibre(11), cloud(12);
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      // long horizontal fibres, soft clouding and a slight darkening toward the corners
      float f = static_cast<float>(fibre.Fractal(x * 0.25, y * 1.6, 3.0, 2) - 0.5) * 7.0f;
      float c = static_cast<float>(cloud.Fractal(x, y, 120.0, 3) - 0.5) * 10.0f;
      double dx = (x - 300.0) / 300.0, dy = (y - 225.0) / 225.0;
      float v = static_cast<float>(-9.0 * std::pow(dx * dx * 0.6 + dy * dy * 0.4, 1.5));
      canvas.At(x, y) = {kPaper.r + f + c + v, kPaper.g + f + c + v, kPaper.b + f + c * 1.2f + v};
    }
}

struct Range {
  double base, amplitude, scale;  // ridge height, how tall the peaks, how wide
  double fade;                    // depth below the ridge where the mist has swallowed it
  Rgb ink;
  float opacity;
  std::uint32_t seed;
};

// A range of mountains: a ridge of fractal noise, dark at the crest, dissolving into mist below.
void Mountains(Canvas& canvas, const Range& range) {
  ValueNoise ridgeNoise(range.seed);
  std::vector<double> ridge(static_cast<std::size_t>(canvas.Width()) + 1);
  Path outline;
  for (int x = 0; x <= canvas.Width(); ++x) {
    double n = ridgeNoise.Fractal(x, 0.0, range.scale, 5);
    // sharpen the noise into peaks
    double peak = std::pow(std::clamp(n * 1.4 - 0.2, 0.0, 1.0), 1.6);
    ridge[static_cast<std::size_t>(x)] = range.base - range.amplitude * peak;
    outline.push_back({static_cast<double>(x), ridge[static_cast<std::size_t>(x)]});
  }
  double bottom = range.base + range.fade + 4;
  outline.push_back({static_cast<double>(canvas.Width()), bottom});
  outline.push_back({0.0, bottom});
  Box box = Bounds(outline, 2);
  Mask mask(canvas.Width(), canvas.Height(), box.left, box.top, box.right, box.bottom);
  AddPolygon(mask, outline);
  WashStyle style{range.ink, range.opacity, 0.45f, 0.35f, 0.9f, range.seed + 1, nullptr};
  ValueNoise mist(range.seed + 2);
  style.shade = [&](int x, int y) {
    double depth = (y - ridge[static_cast<std::size_t>(x)]) / range.fade;
    double wisp = mist.Fractal(x * 0.3, y * 1.5, 30.0, 3);
    return static_cast<float>(std::clamp(1.0 - depth * (0.7 + 0.6 * wisp), 0.0, 1.0));
  };
  Wash(canvas, mask, style);
}

// A pine bough reaching in from the left above the message log: a crooked limb with twigs, each
// ending in a fan of needles.
void PineBough(Canvas& canvas) {
  Mask bark(canvas.Width(), canvas.Height(), -20, 100, 300, 200);
  Path limb = Smooth({{-12, 176}, {22, 166}, {48, 160}, {70, 163}, {104, 152}, {142, 150}, {170, 142}, {206, 144}}, 10);
  AddStroke(bark, limb, 6.5, 1.5);
  AddDryBrush(bark, limb, 8.0, 21, 0.55);
  const Path twigs[] = {{{48, 160}, {56, 148}, {64, 142}},
                        {{104, 152}, {114, 140}, {124, 134}},
                        {{142, 150}, {150, 158}, {160, 160}},
                        {{170, 142}, {180, 132}, {192, 128}}};
  for (const Path& twig : twigs) AddStroke(bark, Smooth(twig, 6), 2.0, 0.8);
  Wash(canvas, bark, {kInk, 0.85f, 0.3f, 0.45f, 0.6f, 22, nullptr});

  Rng rng(23);
  Mask needles(canvas.Width(), canvas.Height(), -20, 100, 300, 200);
  const Vec2 tufts[] = {{64, 142}, {124, 134}, {160, 160}, {192, 128}, {206, 144}, {30, 162}, {88, 154}};
  for (Vec2 centre : tufts) {
    double size = 13 + 5 * rng.Unit();
    for (int i = 0; i < 34; ++i) {
      // a fan opening upward, lying a little flat like a pine's needle clusters
      double angle = -M_PI / 2 + (i / 33.0 - 0.5) * 2.6 + rng.Signed() * 0.05;
      double length = size * (0.75 + 0.25 * rng.Unit());
      Vec2 tip{centre.x + std::cos(angle) * length * 1.2, centre.y + std::sin(angle) * length * 0.7};
      AddCapsule(needles, centre, tip, 0.75, 0.3);
    }
  }
  Wash(canvas, needles, {{26, 40, 34}, 0.8f, 0.25f, 0.3f, 0.0f, 24, nullptr});
}

// A pale moon behind the place where voz sits: only a faint wash ring around bare paper.
void Moon(Canvas& canvas) {
  const Vec2 centre{563, 182};
  Mask halo(canvas.Width(), canvas.Height(), 490, 110, 600, 255);
  AddDisc(halo, centre, 48);
  Mask disc(canvas.Width(), canvas.Height(), 490, 110, 600, 255);
  AddDisc(disc, centre, 36);
  for (int y = halo.Top(); y < halo.Bottom(); ++y)
    for (int x = halo.Left(); x < halo.Right(); ++x) halo.Scale(x, y, 1.0f - disc.At(x, y));
  WashStyle ring{kBlueInk, 0.16f, 0.3f, 0.2f, 0.0f, 31, nullptr};
  ring.shade = [&](int x, int y) {
    double d = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
    return static_cast<float>(std::clamp((48.0 - d) / 12.0, 0.0, 1.0));
  };
  Wash(canvas, halo, ring);
  Mask face(canvas.Width(), canvas.Height(), 520, 140, 600, 225);
  AddDisc(face, centre, 36);
  Wash(canvas, face, {{255, 252, 240}, 0.55f, 0.4f, 0.0f, 0.0f, 32, nullptr});
}

// The far shore under the message log: a line of land and a few strokes of still water.
void Shore(Canvas& canvas) {
  Rng rng(41);
  Mask land(canvas.Width(), canvas.Height(), 0, 270, 600, 322);
  Path ground =
      Smooth({{-5, 298}, {60, 294}, {140, 296}, {230, 291}, {330, 295}, {420, 292}, {520, 296}, {605, 293}}, 12);
  Path band = ground;
  band.push_back({605, 320});
  band.push_back({-5, 320});
  AddPolygon(land, band);
  WashStyle earth{kBlueInk, 0.5f, 0.5f, 0.4f, 0.5f, 42, nullptr};
  earth.shade = [](int, int y) { return static_cast<float>(std::clamp((318.0 - y) / 22.0, 0.0, 1.0)); };
  Wash(canvas, land, earth);
  // groves on the far shore: a few trunks under rounded crowns
  Mask trees(canvas.Width(), canvas.Height(), 0, 255, 600, 305);
  const double groves[] = {150, 182, 330, 352, 470, 500};
  for (double grove : groves) {
    int count = 2 + static_cast<int>(rng.Unit() * 3);
    for (int i = 0; i < count; ++i) {
      double x = grove + rng.Signed() * 10, h = 8 + 10 * rng.Unit();
      AddCapsule(trees, {x, 296}, {x, 296 - h}, 0.9, 0.5);
      for (int k = 0; k < 4; ++k)
        AddDisc(trees, {x + rng.Signed() * 3, 296 - h + rng.Signed() * 2.5}, 2.2 + 2.0 * rng.Unit());
    }
  }
  Wash(canvas, trees, {kBlueInk, 0.5f, 0.4f, 0.35f, 0.5f, 43, nullptr});
}

// Grasses and two stones along the bottom edge, under the hand's cards.
void Foreground(Canvas& canvas) {
  Rng rng(51);
  Mask stones(canvas.Width(), canvas.Height(), 0, 360, 600, 450);
  AddPolygon(stones, Ellipse({128, 440}, 46, 20, -0.05));
  AddPolygon(stones, Ellipse({468, 446}, 60, 24, 0.04));
  AddPolygon(stones, Ellipse({520, 436}, 24, 12, 0.2));
  WashStyle rock{kInk, 0.55f, 0.5f, 0.45f, 0.8f, 52, nullptr};
  rock.shade = [](int, int y) { return static_cast<float>(0.45 + 0.55 * std::clamp((y - 416.0) / 30.0, 0.0, 1.0)); };
  Wash(canvas, stones, rock);

  Mask blades(canvas.Width(), canvas.Height(), 0, 330, 600, 450);
  for (int i = 0; i < 70; ++i) {
    double x = 600 * rng.Unit();
    double height = 25 + 70 * rng.Unit() * rng.Unit();
    double lean = rng.Signed() * 0.45;
    Path blade =
        Smooth({{x, 452}, {x + lean * height * 0.3, 452 - height * 0.5}, {x + lean * height, 452 - height}}, 8);
    if (rng.Unit() < 0.3)
      AddDryBrush(blades, blade, 1.8, 53 + static_cast<std::uint32_t>(i), 0.5);
    else
      AddStroke(blades, blade, 1.5, 0.3);
  }
  WashStyle grass{{44, 52, 44}, 0.75f, 0.3f, 0.35f, 0.0f, 54, nullptr};
  grass.shade = [](int, int y) { return static_cast<float>(std::clamp((y - 350.0) / 70.0, 0.15, 1.0)); };
  Wash(canvas, blades, grass);
}

}  // namespace

Canvas PaintBackground() {
  Canvas canvas(kScreenWidth, kScreenHeight, kPaper);
  Paper(canvas);
  Mountains(canvas, {70, 55, 150, 70, kBlueInk, 0.45f, 61});
  Mountains(canvas, {104, 50, 110, 50, kInk, 0.6f, 62});
  Moon(canvas);
  PineBough(canvas);
  Shore(canvas);
  Foreground(canvas);
  return canvas;
}

Canvas Lightened(const Canvas& background) {
  Canvas out(background.Width(), background.Height(), {});
  auto lighten = [](std::uint8_t v) { return static_cast<float>((v + 765) / 4); };
  for (int y = 0; y < background.Height(); ++y)
    for (int x = 0; x < background.Width(); ++x) {
      Pixel8 p = Quantise(background.At(x, y));  // the bytes the game reads from the file
      out.At(x, y) = {lighten(p.r), lighten(p.g), lighten(p.b)};
    }
  return out;
}
