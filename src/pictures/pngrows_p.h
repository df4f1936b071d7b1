#ifndef PNGROWS_P_H
#define PNGROWS_P_H

#include "kelvane_export.h"

#include <cstddef>
#include <cstdint>

/// The row filters of the PNG format: each row is stored as one filter type
/// byte and the row's bytes minus a prediction from the bytes to the left and
/// above. The loops here are the encoder's hot path and are built at -O3,
/// where they vectorise.
namespace PngRows {

enum Filter : std::uint8_t {
    None = 0,    // the byte itself
    Sub = 1,     // minus the byte one pixel to the left
    Up = 2,      // minus the byte above
    Average = 3, // minus the mean of left and above, rounded down
    Paeth = 4,   // minus whichever of left, above and above-left is nearest to left + above - above-left
};
constexpr int FilterCount = 5;

/// The cost a filter choice minimises, for each of the five filters in the
/// order of their numbers: the sum of the filtered bytes read as signed
/// numbers, without their sign. Small values mean a row made mostly of
/// small differences, which deflate packs well.
KELVANE_INTERNAL_EXPORT void costs(const std::uint8_t* row, const std::uint8_t* above, std::size_t length,
                                   int bytesPerPixel, std::uint32_t (&sums)[FilterCount]);

/// Writes \a row filtered with \a filter to \a out: the filter type byte,
/// then \a length bytes. \a above is the unfiltered row above (all zero for
/// the first row); \a bytesPerPixel is 1, 2, 3, 4, 6 or 8.
KELVANE_INTERNAL_EXPORT void apply(Filter filter, const std::uint8_t* row, const std::uint8_t* above,
                                   std::size_t length, int bytesPerPixel, std::uint8_t* out);

/// Chooses the filter of least cost (costs()) for \a row (the earlier filter on a
/// tie; a row equal to the one above takes Up at once), writes it to \a out
/// as apply() does and returns it.
KELVANE_INTERNAL_EXPORT Filter applyCheapest(const std::uint8_t* row, const std::uint8_t* above, std::size_t length,
                                             int bytesPerPixel, std::uint8_t* out);

/// The bytes of \a count pixels of a premultiplied 32-bit picture
/// (0xAARRGGBB words) as straight red, green, blue, alpha bytes, using
/// \a straight[alpha * 256 + value] for every channel of a pixel whose alpha
/// is neither 0 nor 255. A pixel of alpha 0 becomes four zero bytes.
KELVANE_INTERNAL_EXPORT void unpremultiplyRow(const std::uint32_t* pixels, std::size_t count,
                                              const std::uint8_t* straight, std::uint8_t* out);

/// Straight 32-bit pixels (0xAARRGGBB words) as red, green, blue, alpha bytes.
KELVANE_INTERNAL_EXPORT void argbRow(const std::uint32_t* pixels, std::size_t count, std::uint8_t* out);
/// Opaque 32-bit pixels (0xffRRGGBB words) as red, green, blue bytes.
KELVANE_INTERNAL_EXPORT void rgbRow(const std::uint32_t* pixels, std::size_t count, std::uint8_t* out);

} // namespace PngRows

#endif
