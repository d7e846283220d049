/*
 * Turns shapes into pixel coverage in a Mask. Discs and capsules take a one-pixel ramp from each
 * pixel centre's distance to the edge. Polygons are cut along four horizontal lines per pixel row,
 * each span counted exactly across, and all shapes are merged through Mask::Cover. Strokes are
 * chains of capsules, and Ellipse and Smooth build point lists for the polygon and stroke code.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

float Ramp(double inside) { return static_cast<float>(std::clamp(inside + 0.5, 0.0, 1.0)); }

// Length of [a, b) inside [x, x + 1).
double Overlap(double a, double b, double x) { return std::max(0.0, std::min(b, x + 1.0) - std::max(a, x)); }

struct Crossing {
  // The x at which an edge crosses the sample line; winding is +1 for edges running down, with y
  // growing, and -1 for edges running up.
  double x;
  int winding;
};

// Adds the spans where the winding number is non-zero on one sample line to the row's coverage.
void AddSampleLine(const Path& points, double sy, double weight, int left, std::vector<double>& row) {
  std::vector<Crossing> crossings;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()];
    // The half-open test skips horizontal edges and counts a vertex lying on the line only once.
    if ((a.y <= sy) == (b.y <= sy)) continue;
    double t = (sy - a.y) / (b.y - a.y);
    crossings.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
  }
  std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
  int winding = 0;
  const int right = left + static_cast<int>(row.size());
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    winding += crossings[i].winding;
    // A span between neighbouring crossings is filled only while the running winding is non-zero,
    // so overlapping loops fill once.
    if (winding == 0) continue;
    double a = std::max(crossings[i].x, static_cast<double>(left));
    double b = std::min(crossings[i + 1].x, static_cast<double>(right));
    // Overlap counts the part of each pixel the span covers. A span from 10.3 to 12.6 at weight
    // 0.25 adds 0.175 to pixel 10, 0.25 to pixel 11 and 0.15 to pixel 12.
    for (int x = static_cast<int>(std::floor(a)); x < b && x < right; ++x)
      if (x >= left) row[static_cast<std::size_t>(x - left)] += weight * Overlap(a, b, x);
  }
}

}  // namespace

Box Bounds(const Path& points, double margin) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Vec2& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Right and bottom are exclusive, hence the extra 1 after ceil. For x from 2.4 to 7.2 with
  // margin 1: left 1, right 10.
  return {static_cast<int>(std::floor(x0 - margin)), static_cast<int>(std::floor(y0 - margin)),
          static_cast<int>(std::ceil(x1 + margin)) + 1, static_cast<int>(std::ceil(y1 + margin)) + 1};
}

void AddDisc(Mask& mask, Vec2 centre, double radius) {
  // The scan box reaches a pixel past the radius so the whole ramp is drawn, and is cut to the
  // mask.
  int x0 = std::max(mask.Left(), static_cast<int>(std::floor(centre.x - radius - 1)));
  int x1 = std::min(mask.Right(), static_cast<int>(std::ceil(centre.x + radius + 1)));
  int y0 = std::max(mask.Top(), static_cast<int>(std::floor(centre.y - radius - 1)));
  int y1 = std::min(mask.Bottom(), static_cast<int>(std::ceil(centre.y + radius + 1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) mask.Cover(x, y, Ramp(radius - std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y)));
}

void AddCapsule(Mask& mask, Vec2 a, Vec2 b, double ra, double rb) {
  double rmax = std::max(ra, rb);
  int x0 = std::max(mask.Left(), static_cast<int>(std::floor(std::min(a.x, b.x) - rmax - 1)));
  int x1 = std::min(mask.Right(), static_cast<int>(std::ceil(std::max(a.x, b.x) + rmax + 1)));
  int y0 = std::max(mask.Top(), static_cast<int>(std::floor(std::min(a.y, b.y) - rmax - 1)));
  int y1 = std::min(mask.Bottom(), static_cast<int>(std::ceil(std::max(a.y, b.y) + rmax + 1)));
  double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // Projects the pixel centre onto the segment, clamped to its ends so the ends come out
      // round; a zero-length segment is a disc of radius ra.
      double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
      double d = std::hypot(px - t * dx, py - t * dy);
      mask.Cover(x, y, Ramp(ra + (rb - ra) * t - d));
    }
}

void AddPolygon(Mask& mask, const Path& points) {
  if (points.size() < 3) return;
  Box box = Bounds(points, 1.0);
  int x0 = std::max(mask.Left(), box.left), x1 = std::min(mask.Right(), box.right);
  int y0 = std::max(mask.Top(), box.top), y1 = std::min(mask.Bottom(), box.bottom);
  // An empty column range means no part lies in the mask.
  if (x0 >= x1) return;
  constexpr int kSamples = 4;
  std::vector<double> row(static_cast<std::size_t>(x1 - x0));
  for (int y = y0; y < y1; ++y) {
    std::fill(row.begin(), row.end(), 0.0);
    // The samples lie at y + 0.125, 0.375, 0.625 and 0.875, each worth a quarter, so a fully
    // covered pixel sums to 1.
    for (int s = 0; s < kSamples; ++s) AddSampleLine(points, y + (s + 0.5) / kSamples, 1.0 / kSamples, x0, row);
    for (int x = x0; x < x1; ++x) mask.Cover(x, y, static_cast<float>(row[static_cast<std::size_t>(x - x0)]));
  }
}

void AddStroke(Mask& mask, const Path& path, double radiusStart, double radiusEnd) {
  // One point becomes a disc; an empty path draws nothing, as the loops below do not run.
  if (path.size() == 1) {
    AddDisc(mask, path[0], radiusStart);
    return;
  }
  double total = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  double walked = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    double step = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    // Each joint's radius follows the length walked so far, so neighbouring capsules meet at the
    // same width. Segments 3 and 1 long with radii 4 to 0 give capsules from 4 to 1 and from 1 to
    // 0.
    double ra = radiusStart + (radiusEnd - radiusStart) * (total > 0 ? walked / total : 0);
    walked += step;
    double rb = radiusStart + (radiusEnd - radiusStart) * (total > 0 ? walked / total : 0);
    AddCapsule(mask, path[i - 1], path[i], ra, rb);
  }
}

Path Ellipse(Vec2 centre, double rx, double ry, double angle) {
  // The last corner is not repeated; AddPolygon joins it back to the first.
  constexpr int kCorners = 96;
  Path points;
  double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < kCorners; ++i) {
    double t = 2.0 * M_PI * i / kCorners;
    double ex = rx * std::cos(t), ey = ry * std::sin(t);
    points.push_back({centre.x + ex * c - ey * s, centre.y + ex * s + ey * c});
  }
  return points;
}

Path Smooth(const Path& points, int pieces) {
  // Fewer than three points come back unchanged. Otherwise n points give (n - 1) x pieces + 1
  // points: 4 points with 8 pieces give 25.
  if (points.size() < 3) return points;
  Path out;
  // Indexes are clamped, so the first and last points stand in for the missing neighbours at the
  // ends.
  auto at = [&](std::ptrdiff_t i) {
    return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1))];
  };
  for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
    Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int k = 0; k < pieces; ++k) {
      // t runs from 0 to just below 1, so each piece starts exactly on p1, and the final point is
      // appended after the loop.
      double t = static_cast<double>(k) / pieces, t2 = t * t, t3 = t2 * t;
      auto blend = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(points.back());
  return out;
}
