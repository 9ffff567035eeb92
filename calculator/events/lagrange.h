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

}  // namespace mirzel::events
