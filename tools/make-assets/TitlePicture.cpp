// The title: a lone walker on a road that narrows to the horizon, on the left; on the right only a
// pale moon and the horizon fading out, leaving the place of the game's name white and still.
#include <algorithm>
#include <cmath>

#include "Ink.h"
#include "Noise.h"
#include "Pictures.h"
#include "Rng.h"
#include "Shapes.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{28, 28, 32};
constexpr Rgb kGreyInk{90, 92, 100};
constexpr double kHorizon = 228;
constexpr int kHalf = kScreenWidth / 2;

Mask FullMask() { return Mask(kScreenWidth, kScreenHeight, 0, 0, kScreenWidth, kScreenHeight); }

// Far hills on the left of the horizon, a few soft mounds.
void Hills(Canvas& canvas) {
  Mask hills = FullMask();
  ValueNoise noise(71);
  Path outline;
  for (int x = 0; x <= 286; x += 2) {
    double fade = std::clamp((286.0 - x) / 60.0, 0.0, 1.0);
    double h = (6 + 26 * std::pow(noise.Fractal(x, 0, 90, 4), 2.0) * 2.2) * fade;
    outline.push_back({static_cast<double>(x), kHorizon - h});
  }
  outline.push_back({286, kHorizon + 1});
  outline.push_back({0, kHorizon + 1});
  AddPolygon(hills, outline);
  WashStyle wash{kGreyInk, 0.55f, 0.4f, 0.3f, 0.9f, 72, nullptr};
  Wash(canvas, hills, wash);
}

// The horizon: firm on the left, thinning to nothing well before the name.
void Horizon(Canvas& canvas) {
  Mask line = FullMask();
  AddDryBrush(line, Smooth({{0, kHorizon}, {120, kHorizon + 0.5}, {286, kHorizon}}, 20), 1.6, 81, 0.35);
  Wash(canvas, line, {kInk, 0.9f, 0.0f, 0.2f, 0.0f, 82, nullptr});
  Mask far = FullMask();
  AddStroke(far, {{kHalf + 6.0, kHorizon}, {560, kHorizon - 0.5}}, 0.8, 0.3);
  WashStyle faint{kGreyInk, 0.35f, 0.3f, 0.3f, 0.0f, 83, nullptr};
  faint.shade = [](int x, int) { return static_cast<float>(std::clamp((560.0 - x) / 200.0, 0.0, 1.0)); };
  Wash(canvas, far, faint);
}

// The road: two edges that bend once and meet at the horizon, with ruts and dry-brush grit.
void Road(Canvas& canvas) {
  const Path left = Smooth({{18, 452}, {80, 380}, {135, 310}, {180, 258}, {206, 230}}, 16);
  const Path right = Smooth({{288, 452}, {258, 380}, {238, 310}, {226, 262}, {214, 230}}, 16);
  Mask edges = FullMask();
  AddStroke(edges, left, 2.0, 0.5);
  AddStroke(edges, right, 1.6, 0.5);
  AddDryBrush(edges, left, 7.0, 91, 0.55);
  AddDryBrush(edges, right, 5.5, 92, 0.55);
  Wash(canvas, edges, {kInk, 0.95f, 0.2f, 0.3f, 0.0f, 93, nullptr});

  // two worn ruts running to the horizon, broken where the brush ran dry, and a few pebbles
  Mask ruts = FullMask();
  AddDryBrush(ruts, Smooth({{112, 452}, {150, 380}, {182, 310}, {200, 262}, {209, 234}}, 16), 2.2, 94, 0.8);
  AddDryBrush(ruts, Smooth({{222, 452}, {218, 380}, {216, 310}, {213, 262}, {211, 234}}, 16), 2.0, 95, 0.8);
  Rng rng(96);
  for (int i = 0; i < 14; ++i) {
    double t = rng.Unit();
    double y = kHorizon + 12 + t * t * (440 - kHorizon);
    double spread = 20 + 110 * t * t;
    AddPolygon(ruts, Ellipse({212 - 40 * t * t + rng.Signed() * spread, y}, 0.8 + 2.2 * t * t, 0.6 + 1.2 * t * t, 0.0));
  }
  Wash(canvas, ruts, {kGreyInk, 0.85f, 0.0f, 0.2f, 0.0f, 97, nullptr});
}

// A bare tree leaning over the left side of the road.
void Tree(Canvas& canvas) {
  Mask wood = FullMask();
  Path trunk = Smooth({{58, 330}, {62, 280}, {52, 230}, {60, 180}, {76, 140}}, 10);
  AddStroke(wood, trunk, 5.5, 1.5);
  AddDryBrush(wood, trunk, 6.0, 101, 0.5);
  AddStroke(wood, Smooth({{56, 232}, {30, 205}, {14, 196}}, 8), 2.2, 0.5);
  AddStroke(wood, Smooth({{60, 185}, {95, 160}, {120, 155}}, 8), 2.4, 0.5);
  AddStroke(wood, Smooth({{72, 150}, {70, 118}, {82, 98}}, 8), 1.8, 0.4);
  AddStroke(wood, Smooth({{95, 161}, {104, 140}, {118, 132}}, 6), 1.2, 0.3);
  AddStroke(wood, Smooth({{30, 205}, {22, 182}, {26, 168}}, 6), 1.1, 0.3);
  AddStroke(wood, Smooth({{66, 127}, {48, 110}, {40, 96}}, 6), 1.1, 0.3);
  Wash(canvas, wood, {kInk, 0.95f, 0.2f, 0.3f, 0.5f, 102, nullptr});

  // a tuft of grass where it stands
  Rng rng(103);
  Mask grass = FullMask();
  for (int i = 0; i < 14; ++i) {
    double x = 40 + 36 * rng.Unit(), lean = rng.Signed() * 8, height = 8 + 14 * rng.Unit();
    AddStroke(grass, Smooth({{x, 334}, {x + lean * 0.4, 334 - height * 0.5}, {x + lean, 334 - height}}, 6), 1.2, 0.3);
  }
  Wash(canvas, grass, {kInk, 0.9f, 0.0f, 0.3f, 0.0f, 104, nullptr});
}

// The walker, seen from behind: hooded cloak, a bundle on the back, a staff, a short shadow.
void Walker(Canvas& canvas) {
  const double x = 186, feet = 362, k = 1.2;  // where the feet stand, and the figure's scale
  auto at = [&](double dx, double dy) { return Vec2{x + dx * k, feet + dy * k}; };
  Mask shadow = FullMask();
  AddPolygon(shadow, Ellipse(at(14, 2), 22 * k, 3.5 * k, 0.08));
  Wash(canvas, shadow, {kGreyInk, 0.7f, 0.0f, 0.3f, 0.0f, 111, nullptr});

  Mask body = FullMask();
  // cloak: wide at the hem, narrowing to the shoulders
  AddPolygon(body, Smooth({at(-15, -4), at(-12, -30), at(-10, -52), at(-9, -64), at(9, -64), at(11, -50), at(13, -28),
                           at(17, -3), at(1, -1)},
                          6));
  AddPolygon(body, Ellipse(at(0, -70), 7.5 * k, 9 * k, 0.0));  // hood
  AddPolygon(body, Ellipse(at(4, -52), 8 * k, 9 * k, 0.3));    // bundle on the back
  AddCapsule(body, at(-5, -4), at(-6, 1), 2.2 * k, 2.0 * k);   // feet under the hem
  AddCapsule(body, at(6, -6), at(8, -1), 2.2 * k, 2.0 * k);
  Wash(canvas, body, {kInk, 0.97f, 0.25f, 0.2f, 0.6f, 112, nullptr});

  Mask staff = FullMask();
  AddStroke(staff, {at(14, -62), at(19, 1)}, 1.3 * k, 1.1 * k);
  Wash(canvas, staff, {kInk, 0.95f, 0.0f, 0.2f, 0.0f, 113, nullptr});
}

// Three birds high over the road.
void Birds(Canvas& canvas) {
  Mask birds = FullMask();
  const Vec2 places[] = {{160, 92}, {182, 104}, {138, 112}};
  double size = 7;
  for (Vec2 p : places) {
    AddStroke(birds, Smooth({{p.x - size, p.y - 2}, {p.x - size * 0.4, p.y - 2.5}, {p.x, p.y + 1}}, 6), 0.4, 1.0);
    AddStroke(birds, Smooth({{p.x, p.y + 1}, {p.x + size * 0.4, p.y - 2.5}, {p.x + size, p.y - 2}}, 6), 1.0, 0.4);
    size *= 0.8;
  }
  Wash(canvas, birds, {kInk, 0.9f, 0.0f, 0.2f, 0.0f, 121, nullptr});
}

// A pale moon on the right, a faint wash ring around bare paper.
void Moon(Canvas& canvas) {
  const Vec2 centre{470, 118};
  Mask ring = FullMask();
  AddDisc(ring, centre, 46);
  WashStyle wash{kGreyInk, 0.12f, 0.4f, 0.2f, 0.0f, 131, nullptr};
  wash.shade = [&](int x, int y) {
    double d = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
    return static_cast<float>(d < 33 ? 0.0 : std::clamp((46.0 - d) / 10.0, 0.0, 1.0));
  };
  Wash(canvas, ring, wash);
}

// The flicker spares only exact white, so the barely tinted fringes of the left half's shapes are
// made white: the streaks then follow the shapes and not a haze around them.
void CleanLeftHalf(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < kHalf; ++x) {
      Rgb& p = canvas.At(x, y);
      if (std::min({p.r, p.g, p.b}) >= 246.0f) p = kWhite;
    }
}

}  // namespace

Canvas PaintTitle() {
  Canvas canvas(kScreenWidth, kScreenHeight, kWhite);
  Moon(canvas);
  Hills(canvas);
  Horizon(canvas);
  Road(canvas);
  Tree(canvas);
  Walker(canvas);
  Birds(canvas);
  CleanLeftHalf(canvas);
  return canvas;
}
