/*
 * Keeps one surface, white from construction; each CopyFrame overwrites its top-left part, counts
 * the frame, and hands the surface to the presenter, if one is set.
 */
#include "platform/PaintBox.h"

#include "platform/BmpWriter.h"
#include "platform/RasterOps.h"

PaintBox::PaintBox(int width, int height) : surface_(width, height) {
  FillRect(surface_, {0, 0, width, height}, Pixel24{255, 255, 255});
}

void PaintBox::CopyFrame(const Raster& frame) {
  CopyRaster(surface_, 0, 0, frame, RasterOp::Copy);
  ++framesCopied_;
  if (presenter_ != nullptr) presenter_->Show(surface_);
}

bool PaintBox::WriteBmp(const std::string& path, std::string& error) const { return WriteBmp24(path, surface_, error); }
