// Anti-aliased shapes drawn into a Mask as exact or sampled pixel coverage.
#pragma once

#include <vector>

#include "Mask.h"

struct Vec2 {
  double x = 0, y = 0;
};

using Path = std::vector<Vec2>;

// A disc; its rim is a one-pixel ramp of coverage.
void AddDisc(Mask& mask, Vec2 centre, double radius);

// A segment with round ends whose radius runs from ra at a to rb at b.
void AddCapsule(Mask& mask, Vec2 a, Vec2 b, double ra, double rb);

// A closed polygon (non-zero winding): exact coverage across, four samples down each pixel.
void AddPolygon(Mask& mask, const Path& points);

// A stroke along the path whose radius runs from the first to the second value.
void AddStroke(Mask& mask, const Path& path, double radiusStart, double radiusEnd);

// An ellipse turned by angle (radians) as a fine polygon.
Path Ellipse(Vec2 centre, double rx, double ry, double angle);

// Catmull-Rom curve through the points, with the given number of pieces between two points.
Path Smooth(const Path& points, int pieces);

// The box (left, top, right, bottom) that holds the points, grown by margin.
struct Box {
  int left, top, right, bottom;
};
Box Bounds(const Path& points, double margin);
