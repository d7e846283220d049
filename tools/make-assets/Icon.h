// The desktop icon as a PNG picture with an alpha channel: each pixel's opacity (0 to 1, row by row)
// comes beside its colour.
#pragma once

#include <vector>

#include "Canvas.h"
#include "platform/PngWriter.h"

TPngImage IconImage(const Canvas& canvas, const std::vector<float>& opacity);
