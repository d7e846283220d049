#include "platform/JpegReader.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <cstring>

#include "platform/PictureLimits.h"

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: ours jumps back into the
// phase that was running. So the phases below are plain C-style functions: no object with a destructor
// lives between their setjmp and a jump, and no exception passes through libjpeg.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
  bool cutShort;
};

struct JpegJob {
  jpeg_decompress_struct info;
  JpegErrors errors;
  bool created;
};

[[noreturn]] void OnFatalError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->escape, 1);
}

// Warnings stay off the terminal; the one that matters is a file that ends before its last row.
void OnMessage(j_common_ptr info, int level) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errors->cutShort = true;
}

bool ReadHeader(JpegJob& job, const std::uint8_t* data, std::size_t size) {
  if (setjmp(job.errors.escape) != 0) return false;
  jpeg_create_decompress(&job.info);
  job.created = true;
  jpeg_mem_src(&job.info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&job.info, TRUE);
  job.info.out_color_space = JCS_EXT_BGR;
  return true;
}

bool StartDecoding(JpegJob& job) {
  if (setjmp(job.errors.escape) != 0) return false;
  jpeg_start_decompress(&job.info);
  return true;
}

bool ReadRows(JpegJob& job, Pixel24* pixels, std::size_t rowPixels) {
  if (setjmp(job.errors.escape) != 0) return false;
  while (job.info.output_scanline < job.info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels + job.info.output_scanline * rowPixels);
    jpeg_read_scanlines(&job.info, &row, 1);
  }
  jpeg_finish_decompress(&job.info);
  return true;
}

}  // namespace

bool ReadJpeg(std::span<const std::uint8_t> file, Raster& picture, std::string& error) {
  JpegJob job;
  std::memset(&job, 0, sizeof job);
  job.info.err = jpeg_std_error(&job.errors.manager);
  job.errors.manager.error_exit = OnFatalError;
  job.errors.manager.emit_message = OnMessage;

  bool ok = ReadHeader(job, file.data(), file.size());
  // The size is judged from the header alone: starting a progressive file reads all of it into
  // buffers for the whole picture, gigabytes for a few damaged header bytes.
  if (ok && !PictureSizeAllowed(job.info.image_width, job.info.image_height)) {
    std::snprintf(job.errors.message, sizeof job.errors.message, "JPEG size %ux%u is too large", job.info.image_width,
                  job.info.image_height);
    ok = false;
  }
  ok = ok && StartDecoding(job);
  Raster decoded;
  if (ok) {
    decoded.Resize(static_cast<int>(job.info.output_width), static_cast<int>(job.info.output_height));
    ok = ReadRows(job, decoded.Row(0), job.info.output_width);
  }
  if (ok && job.errors.cutShort) {
    std::snprintf(job.errors.message, sizeof job.errors.message, "JPEG data ends before the last row");
    ok = false;
  }
  if (job.created) jpeg_destroy_decompress(&job.info);
  if (!ok) {
    error = job.errors.message;
    return false;
  }
  picture = std::move(decoded);
  return true;
}
