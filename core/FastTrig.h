#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Sine and cosine of a sight direction for the per-point hot path of a survey. The library's long
// double pair costs about as much as all the rest of a point's solution.

namespace zandavo {

// A sight direction with its sine and cosine worked out once.
struct TDirection {
    long double cos = 0;
    long double sin = 0;
};

namespace detail {

// The angle is split into k * pi/32 and a rest t with |t| <= pi/64: the cosine and sine of k * pi/32
// come from the table, those of t from their Taylor series, whose first omitted terms are below
// 1e-22. The rest is worked out with pi/32 in three parts, the first two of 40 bits, so that k
// times each is exact while |k| < 2^24. Within half a unit in the last place of the library.
inline constexpr long double kPiOver32Part1 = 0x1.921fb54442000000p-4L;
inline constexpr long double kPiOver32Part2 = 0x1.a308d3131a000000p-45L;
inline constexpr long double kPiOver32Part3 = -0x1.d747f23e32ed6fdcp-87L;
inline constexpr long double k32OverPi = 0xA2F9836E4E44152Ap-60L;
// Beyond this k no longer fits the exact products: the library takes over.
inline constexpr long double kFastTrigLimit = 1e6L;
// A rest outside [-pi/64, pi/64] (by more than rounding) means the unit computed with less than
// its 64-bit mantissa (a changed precision setting, an emulator): the library takes over.
inline constexpr long double kMaxRest = 0x1.921fb54442d18469p-5L * 1.001L;

inline constexpr long double kSin[] = {-0xAAAAAAAAAAAAAAABp-66L, 0x8888888888888889p-70L,
                                       -0xD00D00D00D00D00Dp-76L,
                                       0xB8EF1D2AB6399C7Dp-82L}; // -1/3!, 1/5!, -1/7!, 1/9!
inline constexpr long double kCos[] = {0xAAAAAAAAAAAAAAABp-68L, -0xB60B60B60B60B60Bp-73L,
                                       0xD00D00D00D00D00Dp-79L,
                                       -0x93F27DBBC4FAE397p-85L}; // 1/4!, -1/6!, 1/8!, -1/10!

// Written by scripts/direction-table.py: each value the nearest with a 64-bit mantissa.
alignas(64) inline constexpr TDirection kDirections[64] = {
    {0x8000000000000000p-63L, 0.0L},
    {0xFEC46D1E89292CF0p-64L, 0xC8BD35E14DA15F0Fp-67L},
    {0xFB14BE7FBAE58156p-64L, 0xC7C5C1E34D3055B2p-66L},
    {0xF4FA0AB6316ED2ECp-64L, 0x94A03176ACF82D46p-65L},
    {0xEC835E79946A3145p-64L, 0xC3EF1535754B168Dp-65L},
    {0xE1C5978C05ED8692p-64L, 0xF15AE9C037B1D8F0p-65L},
    {0xD4DB3148750D181Ap-64L, 0x8E39D9CD73464365p-64L},
    {0xC5E40358A8BA05A7p-64L, 0xA267992848EEB0C0p-64L},
    {0xB504F333F9DE6484p-64L, 0xB504F333F9DE6484p-64L},
    {0xA267992848EEB0C0p-64L, 0xC5E40358A8BA05A7p-64L},
    {0x8E39D9CD73464365p-64L, 0xD4DB3148750D181Ap-64L},
    {0xF15AE9C037B1D8F0p-65L, 0xE1C5978C05ED8692p-64L},
    {0xC3EF1535754B168Dp-65L, 0xEC835E79946A3145p-64L},
    {0x94A03176ACF82D46p-65L, 0xF4FA0AB6316ED2ECp-64L},
    {0xC7C5C1E34D3055B2p-66L, 0xFB14BE7FBAE58156p-64L},
    {0xC8BD35E14DA15F0Fp-67L, 0xFEC46D1E89292CF0p-64L},
    {0.0L, 0x8000000000000000p-63L},
    {-0xC8BD35E14DA15F0Fp-67L, 0xFEC46D1E89292CF0p-64L},
    {-0xC7C5C1E34D3055B2p-66L, 0xFB14BE7FBAE58156p-64L},
    {-0x94A03176ACF82D46p-65L, 0xF4FA0AB6316ED2ECp-64L},
    {-0xC3EF1535754B168Dp-65L, 0xEC835E79946A3145p-64L},
    {-0xF15AE9C037B1D8F0p-65L, 0xE1C5978C05ED8692p-64L},
    {-0x8E39D9CD73464365p-64L, 0xD4DB3148750D181Ap-64L},
    {-0xA267992848EEB0C0p-64L, 0xC5E40358A8BA05A7p-64L},
    {-0xB504F333F9DE6484p-64L, 0xB504F333F9DE6484p-64L},
    {-0xC5E40358A8BA05A7p-64L, 0xA267992848EEB0C0p-64L},
    {-0xD4DB3148750D181Ap-64L, 0x8E39D9CD73464365p-64L},
    {-0xE1C5978C05ED8692p-64L, 0xF15AE9C037B1D8F0p-65L},
    {-0xEC835E79946A3145p-64L, 0xC3EF1535754B168Dp-65L},
    {-0xF4FA0AB6316ED2ECp-64L, 0x94A03176ACF82D46p-65L},
    {-0xFB14BE7FBAE58156p-64L, 0xC7C5C1E34D3055B2p-66L},
    {-0xFEC46D1E89292CF0p-64L, 0xC8BD35E14DA15F0Fp-67L},
    {-0x8000000000000000p-63L, 0.0L},
    {-0xFEC46D1E89292CF0p-64L, -0xC8BD35E14DA15F0Fp-67L},
    {-0xFB14BE7FBAE58156p-64L, -0xC7C5C1E34D3055B2p-66L},
    {-0xF4FA0AB6316ED2ECp-64L, -0x94A03176ACF82D46p-65L},
    {-0xEC835E79946A3145p-64L, -0xC3EF1535754B168Dp-65L},
    {-0xE1C5978C05ED8692p-64L, -0xF15AE9C037B1D8F0p-65L},
    {-0xD4DB3148750D181Ap-64L, -0x8E39D9CD73464365p-64L},
    {-0xC5E40358A8BA05A7p-64L, -0xA267992848EEB0C0p-64L},
    {-0xB504F333F9DE6484p-64L, -0xB504F333F9DE6484p-64L},
    {-0xA267992848EEB0C0p-64L, -0xC5E40358A8BA05A7p-64L},
    {-0x8E39D9CD73464365p-64L, -0xD4DB3148750D181Ap-64L},
    {-0xF15AE9C037B1D8F0p-65L, -0xE1C5978C05ED8692p-64L},
    {-0xC3EF1535754B168Dp-65L, -0xEC835E79946A3145p-64L},
    {-0x94A03176ACF82D46p-65L, -0xF4FA0AB6316ED2ECp-64L},
    {-0xC7C5C1E34D3055B2p-66L, -0xFB14BE7FBAE58156p-64L},
    {-0xC8BD35E14DA15F0Fp-67L, -0xFEC46D1E89292CF0p-64L},
    {0.0L, -0x8000000000000000p-63L},
    {0xC8BD35E14DA15F0Fp-67L, -0xFEC46D1E89292CF0p-64L},
    {0xC7C5C1E34D3055B2p-66L, -0xFB14BE7FBAE58156p-64L},
    {0x94A03176ACF82D46p-65L, -0xF4FA0AB6316ED2ECp-64L},
    {0xC3EF1535754B168Dp-65L, -0xEC835E79946A3145p-64L},
    {0xF15AE9C037B1D8F0p-65L, -0xE1C5978C05ED8692p-64L},
    {0x8E39D9CD73464365p-64L, -0xD4DB3148750D181Ap-64L},
    {0xA267992848EEB0C0p-64L, -0xC5E40358A8BA05A7p-64L},
    {0xB504F333F9DE6484p-64L, -0xB504F333F9DE6484p-64L},
    {0xC5E40358A8BA05A7p-64L, -0xA267992848EEB0C0p-64L},
    {0xD4DB3148750D181Ap-64L, -0x8E39D9CD73464365p-64L},
    {0xE1C5978C05ED8692p-64L, -0xF15AE9C037B1D8F0p-65L},
    {0xEC835E79946A3145p-64L, -0xC3EF1535754B168Dp-65L},
    {0xF4FA0AB6316ED2ECp-64L, -0x94A03176ACF82D46p-65L},
    {0xFB14BE7FBAE58156p-64L, -0xC7C5C1E34D3055B2p-66L},
    {0xFEC46D1E89292CF0p-64L, -0xC8BD35E14DA15F0Fp-67L},
};

} // namespace detail

inline TDirection MakeDirection(long double thetaRad)
{
    using namespace detail;
    // The table and the exact reduction are written for the 64-bit mantissa of the x87 format;
    // where long double is a plain double (some compilers and processors), the library pair is
    // the exact answer.
    if constexpr (std::numeric_limits<long double>::digits != 64)
        return {std::cos(thetaRad), std::sin(thetaRad)};
    if (!(std::fabs(thetaRad) < kFastTrigLimit))
        return {std::cos(thetaRad), std::sin(thetaRad)};
    // The nearest k in double precision, on the vector unit: its integer comes back in a
    // register, where the x87 unit would hand it over through memory, and it is right whatever
    // precision the x87 unit is set to.
    const long long k = std::llrint(static_cast<double>(thetaRad) * static_cast<double>(k32OverPi));
    const long double kf = static_cast<long double>(k);
    const long double t =
        ((thetaRad - kf * kPiOver32Part1) - kf * kPiOver32Part2) - kf * kPiOver32Part3;
    if (!(std::fabs(t) <= kMaxRest))
        return {std::cos(thetaRad), std::sin(thetaRad)};
    const long double z = t * t, z2 = z * z;
    const long double sinT = t + t * z * ((kSin[0] + kSin[1] * z) + z2 * (kSin[2] + kSin[3] * z));
    const long double cosTLess1 =
        -z / 2 + z2 * ((kCos[0] + kCos[1] * z) + z2 * (kCos[2] + kCos[3] * z));
    // The table's entry is added last, so that its rounding is the only one of its size.
    const TDirection &a = kDirections[static_cast<std::uint64_t>(k) & 63];
    return {a.cos + (a.cos * cosTLess1 - a.sin * sinT), a.sin + (a.sin * cosTLess1 + a.cos * sinT)};
}

} // namespace zandavo
