// PNG writer for frames read back from GL (rows arrive bottom first).
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/FileTarget.h"
#include "platform/platform.h"

namespace {
// libpng's errors end the write through its jump, without a word: the caller
// tells the failure, with the cause the file's stream left in errno.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

// Writes the image to f; false when libpng gave up.
bool writeImage(FILE* f, const unsigned char* rgba, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    std::vector<png_bytep> rows(height);
    for (int i = 0; i < height; i++)
        rows[i] = (png_bytep)(rgba + (size_t)(height - 1 - i) * width * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool platformWritePng(const std::string& path, const unsigned char* rgba, int width, int height, int* cause,
                      const TargetRule& rule, std::string* refusal) {
    int unused = 0;
    if (!cause)
        cause = &unused;
    if (!rgba || width <= 0 || height <= 0) {
        *cause = EINVAL;
        return false;
    }
    return writeFile(
        fileTarget(path), [&](FILE* f) { return writeImage(f, rgba, width, height); }, cause, rule, refusal);
}
