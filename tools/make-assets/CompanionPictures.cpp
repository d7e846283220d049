// voz: a small round ink creature with a curl on its head, big eyes and tiny feet. Its plasma form
// glows from within and throws sparks. Drawn over the lightened board where it sits, so its soft
// edges match; everything outside the creature is the transparent colour. The same drawing, at
// any size, is the desktop icon.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Ink.h"
#include "Noise.h"
#include "Pictures.h"
#include "Rng.h"
#include "Shapes.h"

namespace {

constexpr Rgb kBodyInk{40, 44, 58};
constexpr Rgb kBelly{236, 230, 216};
constexpr Rgb kMouth{78, 22, 30};
constexpr Rgb kTongue{206, 96, 100};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPlasmaCore{170, 236, 255};
constexpr Rgb kPlasmaEdge{92, 64, 200};
constexpr Rgb kGlow{120, 196, 255};
constexpr Rgb kSpark{60, 150, 255};

// Below this coverage a pixel is left transparent.
constexpr float kSolid = 0.04f;

// Every shape below is given in units of the board's 64-pixel picture; a frame draws them onto a
// square picture of its own size, so a larger picture gets finer edges, not larger pixels.
struct Frame {
  int size;
  double scale;  // pixels per unit

  explicit Frame(int pixels) : size(pixels), scale(pixels / static_cast<double>(kCompanionSize)) {}
  double operator()(double units) const { return units * scale; }
  Vec2 operator()(Vec2 p) const { return {p.x * scale, p.y * scale}; }
  Path operator()(const Path& path) const {
    Path out;
    for (const Vec2& p : path) out.push_back((*this)(p));
    return out;
  }
  // The unit position of a pixel's corner.
  double Units(double pixels) const { return pixels / scale; }
  Mask NewMask() const { return Mask(size, size, 0, 0, size, size); }
};

constexpr Vec2 kCentre{32, 37};
constexpr double kBodyWidth = 21, kBodyHeight = 19.5;

Path ScaledEllipse(const Frame& f, Vec2 centre, double rx, double ry, double angle) {
  return Ellipse(f(centre), f(rx), f(ry), angle);
}

struct Pose {
  bool mouthOpen;
  bool plasma;
};

// The silhouette without glow: body, curl and feet.
void AddBody(Mask& mask, const Frame& f) {
  AddPolygon(mask, ScaledEllipse(f, kCentre, kBodyWidth, kBodyHeight, 0.0));
  // the curl
  AddStroke(mask, Smooth(f({{30, 20}, {29, 13}, {33, 8}, {38, 9}, {38, 13}, {35, 13}}), 6), f(3.2), f(1.0));
  // the feet
  AddPolygon(mask, ScaledEllipse(f, {23, 56}, 5, 3, 0.1));
  AddPolygon(mask, ScaledEllipse(f, {41, 56}, 5, 3, -0.1));
  // the little arms
  AddStroke(mask, f({{12.5, 40}, {8, 45}}), f(2.0), f(1.4));
  AddStroke(mask, f({{51.5, 40}, {56, 45}}), f(2.0), f(1.4));
}

void PaintInkBody(Canvas& canvas, const Mask& body, const Frame& f) {
  WashStyle ink{kBodyInk, 0.95f, 0.2f, 0.25f, 0.6f, 201, nullptr};
  // lighter toward the upper left, where the light falls
  ink.shade = [&f](int x, int y) {
    double d = std::hypot(f.Units(x) - 24.0, f.Units(y) - 26.0) / 30.0;
    return static_cast<float>(std::clamp(0.72 + 0.35 * d, 0.0, 1.0));
  };
  Wash(canvas, body, ink);
  Mask belly = f.NewMask();
  AddPolygon(belly, ScaledEllipse(f, {32, 45}, 11, 8.5, 0.0));
  Wash(canvas, belly, {kBelly, 0.3f, 0.3f, 0.3f, 0.0f, 202, nullptr});
}

void PaintPlasmaBody(Canvas& canvas, const Mask& body, const Frame& f) {
  ValueNoise swirl(211);
  for (int y = body.Top(); y < body.Bottom(); ++y)
    for (int x = body.Left(); x < body.Right(); ++x) {
      float c = body.At(x, y);
      if (c <= 0) continue;
      // hot and pale at the core, deep violet at the rim, with drifting swirls
      const double u = f.Units(x), v = f.Units(y), half = f.Units(0.5);
      double d = std::hypot((u + half - kCentre.x) / kBodyWidth, (v + half - kCentre.y + 3) / kBodyHeight);
      double s = swirl.Fractal(u + 3 * std::sin(v * 0.4), v, 9.0, 3);
      float t = static_cast<float>(std::clamp(d * 0.85 + (s - 0.5) * 0.5, 0.0, 1.0));
      canvas.Blend(x, y, Mix(kPlasmaCore, kPlasmaEdge, t), c);
    }
}

// A soft halo (its mask holds the glow's strength) and sparks: thin jagged bolts leaping from the
// body toward the picture's edges.
void AddGlow(Mask& halo, Mask& sparks, const Frame& f) {
  constexpr double kReach = 26, kSoftness = 6, kStrength = 0.45;
  const double half = f.Units(0.5);
  for (int y = 0; y < f.size; ++y)
    for (int x = 0; x < f.size; ++x) {
      double d = std::hypot(f.Units(x) + half - kCentre.x, f.Units(y) + half - kCentre.y);
      halo.Cover(x, y, static_cast<float>(std::clamp((kReach - d) / kSoftness, 0.0, 1.0) * kStrength));
    }
  Rng rng(221);
  for (int i = 0; i < 7; ++i) {
    double angle = -M_PI / 2 + 2 * M_PI * i / 7 + rng.Signed() * 0.25;
    Path bolt;
    double r = 17;
    while (r < 31) {
      double wobble = rng.Signed() * 0.22;
      bolt.push_back({kCentre.x + std::cos(angle + wobble) * r, kCentre.y + std::sin(angle + wobble) * r * 0.95});
      r += 3 + 2.5 * rng.Unit();
    }
    AddStroke(sparks, f(bolt), f(1.1), f(0.35));
  }
}

void PaintGlow(Canvas& canvas, const Mask& halo, const Mask& sparks) {
  Fill(canvas, halo, kGlow, 1.0f);
  Fill(canvas, sparks, kSpark, 1.0f);
}

void PaintEyes(Canvas& canvas, const Pose& pose, const Frame& f) {
  // looking up at the card held over it when the mouth is open
  const double lookY = pose.mouthOpen ? -1.6 : 0.6;
  Mask whites = f.NewMask(), pupils = f.NewMask(), glints = f.NewMask();
  for (double ex : {24.5, 39.5}) {
    AddPolygon(whites, ScaledEllipse(f, {ex, 31}, 5.2, 5.8, 0.0));
    AddDisc(pupils, f({ex + (ex < 32 ? 0.9 : -0.9), 31 + lookY}), f(2.8));
    AddDisc(glints, f({ex - 0.6, 29.4 + lookY}), f(1.0));
  }
  Fill(canvas, whites, pose.plasma ? Rgb{245, 252, 255} : kWhite, 1.0f);
  Fill(canvas, pupils, pose.plasma ? Rgb{36, 24, 110} : Rgb{16, 16, 20}, 1.0f);
  Fill(canvas, glints, kWhite, 1.0f);
}

void PaintMouth(Canvas& canvas, const Pose& pose, const Frame& f) {
  if (!pose.mouthOpen) {
    Mask smile = f.NewMask();
    AddStroke(smile, Smooth(f({{28.5, 43.5}, {32, 46}, {35.5, 43.5}}), 6), f(0.9), f(0.9));
    Fill(canvas, smile, pose.plasma ? Rgb{50, 30, 120} : Rgb{12, 12, 16}, 0.95f);
    return;
  }
  Mask mouth = f.NewMask(), tongue = f.NewMask(), fangs = f.NewMask();
  AddPolygon(mouth, ScaledEllipse(f, {32, 45.5}, 9.5, 8.0, 0.0));
  AddPolygon(tongue, ScaledEllipse(f, {32, 50.5}, 5.5, 3.2, 0.0));
  AddPolygon(fangs, f({{26.5, 38.6}, {29.2, 38.2}, {27.9, 42.0}}));
  AddPolygon(fangs, f({{34.8, 38.2}, {37.5, 38.6}, {36.1, 42.0}}));
  Fill(canvas, mouth, kMouth, 1.0f);
  for (int y = mouth.Top(); y < mouth.Bottom(); ++y)
    for (int x = mouth.Left(); x < mouth.Right(); ++x) tongue.Scale(x, y, mouth.At(x, y) > 0.5f ? 1.0f : 0.0f);
  Fill(canvas, tongue, kTongue, 0.9f);
  Fill(canvas, fangs, kWhite, 1.0f);
}

// The uncovered ground reachable from the picture's edge becomes the transparent colour. Small gaps
// enclosed between sparks keep the board's own colour, so the transparent ground is one piece.
void MakeGroundTransparent(Canvas& canvas, const Mask& covered) {
  const int size = canvas.Width();
  std::vector<bool> ground(static_cast<std::size_t>(size * size), false);
  std::vector<std::pair<int, int>> todo;
  for (int i = 0; i < size; ++i) todo.insert(todo.end(), {{i, 0}, {i, size - 1}, {0, i}, {size - 1, i}});
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (!canvas.Inside(x, y) || covered.At(x, y) >= kSolid) continue;
    auto cell = static_cast<std::size_t>(y * size + x);
    if (ground[cell]) continue;
    ground[cell] = true;
    canvas.At(x, y) = kCompanionKey;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
}

// The creature over the matte, which gives the picture its size. The ground it leaves uncovered
// stays the matte's. With paper, its silhouette is first filled with that colour, so the thin ink
// shows over paper wherever the picture is put.
Canvas PaintCreature(const Canvas& matte, const Pose& pose, const Rgb* paper, Mask* covered) {
  const Frame f(matte.Width());
  Canvas canvas = matte;
  Mask body = f.NewMask(), glow = f.NewMask(), sparks = f.NewMask();
  AddBody(body, f);
  if (paper) Fill(canvas, body, *paper, 1.0f);
  if (pose.plasma) {
    AddGlow(glow, sparks, f);
    PaintGlow(canvas, glow, sparks);
    PaintPlasmaBody(canvas, body, f);
  } else {
    PaintInkBody(canvas, body, f);
  }
  PaintEyes(canvas, pose, f);
  PaintMouth(canvas, pose, f);
  if (covered)
    for (int y = 0; y < f.size; ++y)
      for (int x = 0; x < f.size; ++x) covered->Cover(x, y, std::max({body.At(x, y), glow.At(x, y), sparks.At(x, y)}));
  return canvas;
}

// The board's picture: what the creature does not cover is transparent.
Canvas PaintCompanion(const Canvas& matte, const Pose& pose) {
  Mask covered = Frame(matte.Width()).NewMask();
  Canvas canvas = PaintCreature(matte, pose, nullptr, &covered);
  MakeGroundTransparent(canvas, covered);
  return canvas;
}

}  // namespace

std::array<Canvas, 4> PaintCompanions(const Canvas& background) {
  Canvas lightened = Lightened(background);
  Canvas matte(kCompanionSize, kCompanionSize, {});
  for (int y = 0; y < kCompanionSize; ++y)
    for (int x = 0; x < kCompanionSize; ++x) matte.At(x, y) = lightened.At(kCompanionLeft + x, kCompanionTop + y);
  return {PaintCompanion(matte, {false, false}), PaintCompanion(matte, {true, false}),
          PaintCompanion(matte, {false, true}), PaintCompanion(matte, {true, true})};
}

Icon PaintIcon(int size) {
  // Every layer is laid with straight blending, so painting over black and over white tells each
  // pixel's opacity (how far the two grounds still show through) and its own colour.
  // On the board voz's ink lies over the pale, lightened landscape; on a desktop it lies over paper
  // of that tone, so it looks the same on dark and light backgrounds.
  constexpr Rgb kPaper{228, 232, 236};
  const Pose atRest{false, false};
  const Canvas overBlack = PaintCreature(Canvas(size, size, {0, 0, 0}), atRest, &kPaper, nullptr);
  const Canvas overWhite = PaintCreature(Canvas(size, size, {255, 255, 255}), atRest, &kPaper, nullptr);
  Icon icon{Canvas(size, size, {}), std::vector<float>(static_cast<std::size_t>(size) * size, 0.0f)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgb b = overBlack.At(x, y), w = overWhite.At(x, y);
      const float shows = ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / (3 * 255.0f);
      const float opacity = std::clamp(1.0f - shows, 0.0f, 1.0f);
      icon.opacity[static_cast<std::size_t>(y) * size + x] = opacity;
      if (opacity > 0) icon.colour.At(x, y) = {b.r / opacity, b.g / opacity, b.b / opacity};
    }
  return icon;
}
