/*
 * Turns image rows into PNG filtered rows and turns 32-bit pixel words into the byte order PNG
 * stores. costs() adds up, for all five filters at once, how large each filtered byte is.
 * applyCheapest() uses those sums to pick a filter, then apply() writes the filter type byte and
 * the filtered bytes. Where SSE2 is available, the bytes after the first pixel go through sixteen
 * at a time, and scalar loops handle the first pixel and the leftover tail. No state is kept
 * between calls.
 */
#include "pictures/pngrows_p.h"

#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
// Without this macro, every function below runs only its scalar loops, and the results are the
// same.
#define PNGROWS_SSE2 1
#endif

namespace PngRows {
namespace {

// Predictions from the byte to the left (a), above (b) and above-left (c).
template<Filter F>
inline std::uint8_t predict(int a, int b, int c)
{
    // F is a compile-time constant, so each copy of this function keeps one branch; None reaches
    // the final return 0, so the byte is stored as it is.
    if (F == Sub)
        return std::uint8_t(a);
    if (F == Up)
        return std::uint8_t(b);
    if (F == Average)
        return std::uint8_t((a + b) >> 1);
    if (F == Paeth) {
        // Example a=10, b=20, c=15: p=15, pa=5, pb=5, pc=0, so c is chosen. On a tie, a wins over
        // b and b wins over c.
        const int pa = b > c ? b - c : c - b; // |p - a| with p = a + b - c
        const int pb = a > c ? a - c : c - a; // |p - b|
        const int sum = a + b - 2 * c;
        const int pc = sum < 0 ? -sum : sum; // |p - c|
        return std::uint8_t(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
    }
    return 0;
}

inline std::uint32_t magnitude(std::uint8_t filtered)
{
    // The byte is read as a signed number, so a small negative difference counts as small: 0xFF
    // gives 1 and 0x80 gives 128.
    const int value = std::int8_t(filtered);
    return std::uint32_t(value < 0 ? -value : value);
}

// Bytes [from, to) of a row; the first pixel has nothing to its left, a and
// c are 0 there.
template<Filter F>
void addCost(const std::uint8_t* row, const std::uint8_t* above, std::size_t from, std::size_t to, std::size_t bpp,
             std::uint32_t& sum)
{
    // The row above is read at every index; only the left neighbours take the value 0 inside the
    // first pixel.
    for (std::size_t i = from; i < to; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int c = i >= bpp ? above[i - bpp] : 0;
        sum += magnitude(std::uint8_t(row[i] - predict<F>(a, above[i], c)));
    }
}

// Adds to the five sums without clearing them; costs() sets them to zero first.
void addCosts(const std::uint8_t* row, const std::uint8_t* above, std::size_t from, std::size_t to, std::size_t bpp,
              std::uint32_t (&sums)[FilterCount])
{
    addCost<None>(row, above, from, to, bpp, sums[None]);
    addCost<Sub>(row, above, from, to, bpp, sums[Sub]);
    addCost<Up>(row, above, from, to, bpp, sums[Up]);
    addCost<Average>(row, above, from, to, bpp, sums[Average]);
    addCost<Paeth>(row, above, from, to, bpp, sums[Paeth]);
}

// The main loop after the first pixel has no branch, so that it vectorises.
template<Filter F, int Bpp>
void applyTo(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::uint8_t* out)
{
    // If the row is shorter than one pixel, for example length 2 with Bpp 3, head is 2 and the
    // second loop does not run.
    const std::size_t head = length < std::size_t(Bpp) ? length : std::size_t(Bpp);
    for (std::size_t i = 0; i < head; ++i)
        out[i] = std::uint8_t(row[i] - predict<F>(0, above[i], 0));
    for (std::size_t i = head; i < length; ++i)
        out[i] = std::uint8_t(row[i] - predict<F>(row[i - Bpp], above[i], above[i - Bpp]));
}

#ifdef PNGROWS_SSE2

inline __m128i load(const std::uint8_t* bytes)
{
    // An unaligned load, so rows need no particular alignment.
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// Two partial sums of the magnitudes of 16 filtered bytes: |v| as a signed
// byte is the smaller of v and -v read unsigned.
inline __m128i magnitudes(__m128i filtered)
{
    const __m128i zero = _mm_setzero_si128();
    // Example: 0xFE (-2) against its negation 0x02 gives 2, and 0x80 gives 128, the same as
    // magnitude(). SAD against zero sums each eight-byte half into its own 64-bit lane.
    return _mm_sad_epu8(_mm_min_epu8(filtered, _mm_sub_epi8(zero, filtered)), zero);
}

inline __m128i select(__m128i mask, __m128i ifSet, __m128i ifClear)
{
    // The masks come from comparisons, so each lane is either all ones or all zeros.
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

inline __m128i absolute16(__m128i v)
{
    // The inputs are differences of bytes widened to 16 bits, so they lie within ±510 and negating
    // them cannot overflow.
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// The Paeth prediction of eight bytes widened to 16 bits.
inline __m128i paeth8(__m128i a, __m128i b, __m128i c)
{
    const __m128i fromA = _mm_sub_epi16(b, c); // p - a
    const __m128i fromB = _mm_sub_epi16(a, c); // p - b
    const __m128i pa = absolute16(fromA);
    const __m128i pb = absolute16(fromB);
    const __m128i pc = absolute16(_mm_add_epi16(fromA, fromB)); // p - c
    // notA is set where a is not the smallest, and takeC is set where c is smaller than b; this
    // keeps the tie order of the scalar predict().
    const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
    const __m128i takeC = _mm_cmpgt_epi16(pb, pc);
    return select(notA, select(takeC, c, b), a);
}

inline __m128i paeth(__m128i a, __m128i b, __m128i c)
{
    const __m128i zero = _mm_setzero_si128();
    // The bytes are widened to 16 bits with a zero high byte, so the sums and differences cannot
    // wrap. The predictions lie in 0..255, so packing back with saturation loses nothing.
    const __m128i low = paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
    const __m128i high = paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
    return _mm_packus_epi16(low, high);
}

// The mean rounded down; the instruction rounds up.
inline __m128i average(__m128i a, __m128i b)
{
    // The instruction computes (a+b+1)>>1; the low bit of a^b is 1 exactly when a+b is odd.
    // Example a=3, b=4: it gives 4, minus 1, which is 3.
    return _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
}

inline std::uint32_t total(__m128i sums)
{
    // Each 64-bit lane holds the sum for its half of the blocks, and the low 32 bits of each are
    // added together.
    return std::uint32_t(_mm_cvtsi128_si32(sums)) + std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}

// All five costs from byte bpp on, sixteen bytes at a time; returns where it stopped.
std::size_t addCostsWide(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t bpp,
                         std::uint32_t (&sums)[FilterCount])
{
    __m128i none = _mm_setzero_si128();
    __m128i sub = none;
    __m128i up = none;
    __m128i avg = none;
    __m128i pth = none;
    // The loop starts at bpp because every block also reads i - bpp. The test i+16 <= length keeps
    // every load inside the row. Example: length 40, bpp 4 runs blocks at 4 and 20 and returns 36.
    std::size_t i = bpp;
    for (; i + 16 <= length; i += 16) {
        const __m128i x = load(row + i);
        const __m128i a = load(row + i - bpp);
        const __m128i b = load(above + i);
        const __m128i c = load(above + i - bpp);
        none = _mm_add_epi64(none, magnitudes(x));
        sub = _mm_add_epi64(sub, magnitudes(_mm_sub_epi8(x, a)));
        up = _mm_add_epi64(up, magnitudes(_mm_sub_epi8(x, b)));
        avg = _mm_add_epi64(avg, magnitudes(_mm_sub_epi8(x, average(a, b))));
        pth = _mm_add_epi64(pth, magnitudes(_mm_sub_epi8(x, paeth(a, b, c))));
    }
    sums[None] += total(none);
    sums[Sub] += total(sub);
    sums[Up] += total(up);
    sums[Average] += total(avg);
    sums[Paeth] += total(pth);
    return i;
}

std::size_t applyPaethWide(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t bpp,
                           std::uint8_t* out)
{
    // The prediction reads only unfiltered row bytes and the row above, never out, so each block
    // is independent of the others.
    std::size_t i = bpp;
    for (; i + 16 <= length; i += 16) {
        const __m128i p = paeth(load(row + i - bpp), load(above + i), load(above + i - bpp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_sub_epi8(load(row + i), p));
    }
    return i;
}

#endif

// Turns the byte count into a compile-time Bpp so the neighbour offsets are constants; any value
// other than 1, 2, 3, 4 or 6 is treated as 8.
template<Filter F>
void applyFor(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, int bytesPerPixel,
              std::uint8_t* out)
{
    switch (bytesPerPixel) {
    case 1:
        return applyTo<F, 1>(row, above, length, out);
    case 2:
        return applyTo<F, 2>(row, above, length, out);
    case 3:
        return applyTo<F, 3>(row, above, length, out);
    case 4:
        return applyTo<F, 4>(row, above, length, out);
    case 6:
        return applyTo<F, 6>(row, above, length, out);
    default:
        return applyTo<F, 8>(row, above, length, out);
    }
}

void applyPaeth(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, int bytesPerPixel,
                std::uint8_t* out)
{
#ifdef PNGROWS_SSE2
    // The compiler leaves this one filter scalar.
    const std::size_t bpp = std::size_t(bytesPerPixel);
    // Below bpp + 16 bytes there is no complete sixteen-byte block after the first pixel.
    if (length < bpp + 16)
        return applyFor<Paeth>(row, above, length, bytesPerPixel, out);
    for (std::size_t i = 0; i < bpp; ++i)
        out[i] = std::uint8_t(row[i] - predict<Paeth>(0, above[i], 0));
    // Picks up the scalar loop at the first byte the wide loop left undone.
    for (std::size_t i = applyPaethWide(row, above, length, bpp, out); i < length; ++i)
        out[i] = std::uint8_t(row[i] - predict<Paeth>(row[i - bpp], above[i], above[i - bpp]));
#else
    applyFor<Paeth>(row, above, length, bytesPerPixel, out);
#endif
}

} // namespace

void costs(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, int bytesPerPixel,
           std::uint32_t (&sums)[FilterCount])
{
    // All three passes below add into these sums, so they must start at zero.
    for (std::uint32_t& sum : sums)
        sum = 0;
    const std::size_t bpp = std::size_t(bytesPerPixel);
    const std::size_t head = length < bpp ? length : bpp;
    addCosts(row, above, 0, head, bpp, sums);
    std::size_t from = head;
#ifdef PNGROWS_SSE2
    // The wide pass runs only when a whole first pixel exists; the scalar pass then takes whatever
    // lies beyond its last full block.
    if (length >= bpp)
        from = addCostsWide(row, above, length, bpp, sums);
#endif
    addCosts(row, above, from, length, bpp, sums);
}

void apply(Filter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t length, int bytesPerPixel,
           std::uint8_t* out)
{
    *out++ = filter;
    // out now points just past the type byte, so the buffer must hold length + 1 bytes.
    switch (filter) {
    case None:
        std::memcpy(out, row, length);
        return;
    case Sub:
        return applyFor<Sub>(row, above, length, bytesPerPixel, out);
    case Up:
        return applyFor<Up>(row, above, length, bytesPerPixel, out);
    case Average:
        return applyFor<Average>(row, above, length, bytesPerPixel, out);
    case Paeth:
        return applyPaeth(row, above, length, bytesPerPixel, out);
    }
}

Filter applyCheapest(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, int bytesPerPixel,
                     std::uint8_t* out)
{
    // Flat areas repeat rows: nothing can cost less than Up's zeros there.
    Filter best = Up;
    // A row equal to the one above gives all zeros under Up, which no filter can beat, so the
    // costs are skipped.
    if (std::memcmp(row, above, length) != 0) {
        std::uint32_t sums[FilterCount];
        costs(row, above, length, bytesPerPixel, sums);
        // A filter replaces the current best only when its sum is strictly smaller, so the lower
        // number wins a tie: Sub 50 and Up 50 give Sub.
        best = None;
        for (const Filter filter : { Sub, Up, Average, Paeth }) {
            if (sums[filter] < sums[best])
                best = filter;
        }
    }
    apply(best, row, above, length, bytesPerPixel, out);
    return best;
}

void unpremultiplyRow(const std::uint32_t* pixels, std::size_t count, const std::uint8_t* straight,
                      std::uint8_t* out)
{
    for (std::size_t x = 0; x < count; ++x, out += 4) {
        const std::uint32_t p = pixels[x];
        const std::uint32_t alpha = p >> 24;
        // At full opacity, premultiplied values equal straight ones, so no table lookup is needed.
        if (alpha == 255) {
            out[0] = std::uint8_t(p >> 16);
            out[1] = std::uint8_t(p >> 8);
            out[2] = std::uint8_t(p);
            out[3] = 255;
        } else if (alpha == 0) {
            std::memset(out, 0, 4);
        } else {
            // Each alpha has its own row of 256 entries; alpha runs from 1 to 254 here, so the
            // highest index read is 254*256+255.
            const std::uint8_t* table = straight + alpha * 256;
            out[0] = table[(p >> 16) & 0xff];
            out[1] = table[(p >> 8) & 0xff];
            out[2] = table[p & 0xff];
            out[3] = std::uint8_t(alpha);
        }
    }
}

// The bytes are taken with shifts on the word, so the output order does not depend on the host's
// byte order.
void argbRow(const std::uint32_t* pixels, std::size_t count, std::uint8_t* out)
{
    for (std::size_t x = 0; x < count; ++x, out += 4) {
        const std::uint32_t p = pixels[x];
        out[0] = std::uint8_t(p >> 16);
        out[1] = std::uint8_t(p >> 8);
        out[2] = std::uint8_t(p);
        out[3] = std::uint8_t(p >> 24);
    }
}

// The alpha byte is dropped, and each pixel takes three output bytes.
void rgbRow(const std::uint32_t* pixels, std::size_t count, std::uint8_t* out)
{
    for (std::size_t x = 0; x < count; ++x, out += 3) {
        const std::uint32_t p = pixels[x];
        out[0] = std::uint8_t(p >> 16);
        out[1] = std::uint8_t(p >> 8);
        out[2] = std::uint8_t(p);
    }
}

} // namespace PngRows
