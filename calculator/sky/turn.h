// A point on the unit circle, exp(i x) = (cos x, sin x): the sine of a sum of
// angles is the imaginary part of the product of their turns, a few products
// in place of a sine, and the turns of multiples come from the same product.
#pragma once

namespace mirzel::sky {

struct Turn {
    double c;
    double s;
};

constexpr Turn Times(const Turn& a, const Turn& b) {
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

constexpr Turn Conjugate(const Turn& a) {
    return {a.c, -a.s};
}

}  // namespace mirzel::sky
