// Lagrange interpolation on equally spaced nodes, for the tracks that stand
// in for the precise positions in a search.
// In: u, the place in node steps from the node `lead` nodes into the span
// (nodes at x = i - lead, i = 0 .. N - 1). Out: each node's weight.
#pragma once

#include <array>
#include <cstddef>

namespace mirzel::events {

// 1 / prod over j != i of (x_i - x_j), the nodes' Lagrange denominators.
template <std::size_t N>
constexpr std::array<double, N> LagrangeScale = [] {
    std::array<double, N> scale{};
    for (std::size_t i = 0; i < N; ++i) {
        double product = 1.0;
        for (std::size_t j = 0; j < N; ++j) {
            if (j != i) {
                product *= static_cast<double>(i) - static_cast<double>(j);
            }
        }
        scale[i] = 1.0 / product;
    }
    return scale;
}();

// The products of (u - x_j) over j != i, from the products before and after i.
template <std::size_t N>
std::array<double, N> LagrangeWeights(double u, std::size_t lead) {
    std::array<double, N> weights{};
    double before = 1.0;
    for (std::size_t i = 0; i < N; ++i) {
        weights[i] = before;
        before *= u - (static_cast<double>(i) - static_cast<double>(lead));
    }
    double after = 1.0;
    for (std::size_t i = N; i-- > 0;) {
        weights[i] *= after * LagrangeScale<N>[i];
        after *= u - (static_cast<double>(i) - static_cast<double>(lead));
    }
    return weights;
}

// The same weights as polynomials in u: node i's weight is the sum over k
// of LagrangePowers[i][k] u^k, for a caller who evaluates one span many
// times (the coefficients once, then Horner's rule).
template <std::size_t N, std::size_t Lead>
constexpr std::array<std::array<double, N>, N> LagrangePowers = [] {
    std::array<std::array<double, N>, N> powers{};
    for (std::size_t i = 0; i < N; ++i) {
        std::array<double, N> product{};
        product[0] = 1.0;
        std::size_t degree = 0;
        for (std::size_t j = 0; j < N; ++j) {
            if (j == i) {
                continue;
            }
            // product *= (u - x_j)
            const double x = static_cast<double>(j) - static_cast<double>(Lead);
            ++degree;
            for (std::size_t k = degree; k > 0; --k) {
                product[k] = product[k - 1] - x * product[k];
            }
            product[0] = -x * product[0];
        }
        for (std::size_t k = 0; k < N; ++k) {
            powers[i][k] = product[k] * LagrangeScale<N>[i];
        }
    }
    return powers;
}();

}  // namespace mirzel::events
