#!/usr/bin/env python3
"""Prints the constants of core/FastTrig.h: cos and sin of j * pi / 32 for j = 0..63, 32 / pi and
the Taylor coefficients, each the nearest value with a 64-bit mantissa (the x87 long double).
Needs python3-mpmath. Regenerate with:  scripts/direction-table.py"""
import mpmath

mpmath.mp.prec = 300


def literal(v):
    v = mpmath.mpf(v)
    if abs(v) < mpmath.mpf(10) ** -60:
        return "0.0L"
    sign = "-" if v < 0 else ""
    v = abs(v)
    e = int(mpmath.floor(mpmath.log(v, 2)))
    m = int(mpmath.nint(v * mpmath.mpf(2) ** (63 - e)))  # ties to even
    if m >= 2 ** 64:
        m //= 2
        e += 1
    return f"{sign}0x{m:016X}p{e - 63}L"


print("// cos and sin of j * pi / 32, j = 0..63")
for j in range(64):
    a = j * mpmath.pi / 32
    print(f"    {{{literal(mpmath.cos(a))}, {literal(mpmath.sin(a))}}},")
print("k32OverPi", literal(32 / mpmath.pi))
print("sin", ", ".join(literal((-1) ** ((n - 1) // 2) / mpmath.factorial(n)) for n in (3, 5, 7, 9)))
print("cos", ", ".join(literal((-1) ** (n // 2) / mpmath.factorial(n)) for n in (4, 6, 8, 10)))
