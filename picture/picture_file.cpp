// PNG files through libpng and 24-bit BMP files, encoded in memory.
#include "picture/picture_file.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <new>

#include "formats/bmp_layout.h"

namespace {

// 96 dots an inch, as the editor's pictures have always said.
constexpr std::uint32_t DOTS_PER_METRE = 3780;

// A pixel 0xFFRRGGBB lies in memory as blue, green, red and a filler byte,
// which is how libpng is told to take a row.
static_assert(std::endian::native == std::endian::little);

struct PngOutput {
    std::string bytes;
    bool outOfMemory = false;
};

// libpng's own errors come back by longjmp, never by an exception through C.
[[noreturn]] void PngFailed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void PngWarned(png_structp, png_const_charp) {}

void AppendPngBytes(png_structp png, png_bytep data, std::size_t length) {
    auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
    try {
        output->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        output->outOfMemory = true;
    }
    if (output->outOfMemory) {
        png_error(png, "out of memory");
    }
}

void FlushNothing(png_structp) {}

// Every row of image through png. No object with a destructor lives in this
// frame, as an error leaves it by longjmp.
bool WritePngRows(png_structp png, png_infop info, const PixelImage& image) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()),
                 static_cast<png_uint_32>(image.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, DOTS_PER_METRE, DOTS_PER_METRE, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.Height(); ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(image.Row(y).data()));
    }
    png_write_end(png, nullptr);
    return true;
}

std::optional<std::string> EncodePng(const PixelImage& image) {
    PngOutput output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &output, AppendPngBytes, FlushNothing);
        written = WritePngRows(png, info, image);
    }
    png_destroy_write_struct(&png, &info);
    if (!written) {
        return std::nullopt;
    }
    return std::move(output.bytes);
}

void PutField(std::string& bytes, std::size_t offset, std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// 24 bits a pixel, rows bottom-up, the 40-byte info header: the form every
// reader takes.
std::optional<std::string> EncodeBmp(const PixelImage& image) {
    constexpr std::uint32_t BIT_COUNT = 24;
    const auto rowBytes =
        static_cast<std::size_t>(BmpRowBytes(static_cast<std::uint64_t>(image.Width()), BIT_COUNT));
    const std::size_t headerBytes = BMP_FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE;
    const std::uint64_t fileBytes =
        headerBytes + std::uint64_t{rowBytes} * static_cast<std::uint64_t>(image.Height());
    if (fileBytes > UINT32_MAX) {
        return std::nullopt;
    }
    std::string bytes;
    try {
        bytes.assign(static_cast<std::size_t>(fileBytes), '\0');
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutField(bytes, BMP_FILE_SIZE_FIELD, static_cast<std::uint32_t>(fileBytes), 4);
    PutField(bytes, BMP_OFF_BITS_FIELD, static_cast<std::uint32_t>(headerBytes), 4);
    const std::size_t info = BMP_FILE_HEADER_SIZE;
    PutField(bytes, info + BMP_INFO_SIZE_FIELD, BITMAP_INFO_HEADER_SIZE, 4);
    PutField(bytes, info + BMP_WIDTH_FIELD, static_cast<std::uint32_t>(image.Width()), 4);
    PutField(bytes, info + BMP_HEIGHT_FIELD, static_cast<std::uint32_t>(image.Height()), 4);
    PutField(bytes, info + BMP_PLANES_FIELD, 1, 2);
    PutField(bytes, info + BMP_BIT_COUNT_FIELD, BIT_COUNT, 2);
    PutField(bytes, info + BMP_COMPRESSION_FIELD, BI_RGB, 4);
    PutField(bytes, info + BMP_SIZE_IMAGE_FIELD,
             static_cast<std::uint32_t>(fileBytes - headerBytes), 4);
    PutField(bytes, info + BMP_X_PELS_PER_METER_FIELD, DOTS_PER_METRE, 4);
    PutField(bytes, info + BMP_Y_PELS_PER_METER_FIELD, DOTS_PER_METRE, 4);
    for (int y = 0; y < image.Height(); ++y) {
        char* row = bytes.data() + headerBytes +
                    rowBytes * static_cast<std::size_t>(image.Height() - 1 - y);
        for (const std::uint32_t pixel : image.Row(y)) {
            *row++ = static_cast<char>(BlueOf(pixel));
            *row++ = static_cast<char>(GreenOf(pixel));
            *row++ = static_cast<char>(RedOf(pixel));
        }
    }
    return bytes;
}

}  // namespace

std::optional<std::string> EncodePicture(const PixelImage& image, PictureFormat format) {
    if (image.Empty()) {
        return std::nullopt;
    }
    return format == PictureFormat::Png ? EncodePng(image) : EncodeBmp(image);
}
