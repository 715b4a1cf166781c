// A picture scaled by the definition alone, for the tests of the scaled
// pictures: along a side that shrinks, each source pixel counts by the length
// of it that the target pixel covers; along one that grows or keeps its
// length, only the source pixel under the target pixel's centre counts. Each
// channel is the weighted mean, rounded half up. Slow and plain on purpose.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "picture/pixels.h"

// For each target pixel t, every source pixel s that counts in it and how
// much, in units of 1/target of a pixel; each s is looked at.
using ReferenceSide = std::vector<std::vector<std::pair<int, std::int64_t>>>;

inline ReferenceSide ReferenceWeights(int source, int target) {
    ReferenceSide weights(static_cast<std::size_t>(target));
    for (std::int64_t t = 0; t < target; ++t) {
        for (std::int64_t s = 0; s < source; ++s) {
            std::int64_t weight = 0;
            if (source > target) {
                // [s, s + 1) against [t * source / target, (t + 1) * source / target).
                const std::int64_t low = std::max(s * target, t * source);
                const std::int64_t high = std::min((s + 1) * target, (t + 1) * source);
                weight = std::max<std::int64_t>(0, high - low);
            } else {
                // s <= (t + 1/2) * source / target < s + 1
                const std::int64_t centre = (2 * t + 1) * source;
                weight = 2 * target * s <= centre && centre < 2 * target * (s + 1) ? 1 : 0;
            }
            if (weight > 0) {
                weights[static_cast<std::size_t>(t)].emplace_back(static_cast<int>(s), weight);
            }
        }
    }
    return weights;
}

// source holds sourceWidth x sourceHeight colours row by row; so does the result.
inline std::vector<Colour> ReferenceScaled(const std::vector<Colour>& source, int sourceWidth,
                                           int sourceHeight, int width, int height) {
    const auto across = ReferenceWeights(sourceWidth, width);
    const auto down = ReferenceWeights(sourceHeight, height);
    std::vector<Colour> scaled;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::int64_t sums[3] = {0, 0, 0};
            std::int64_t total = 0;
            for (const auto& [sy, wy] : down[static_cast<std::size_t>(y)]) {
                for (const auto& [sx, wx] : across[static_cast<std::size_t>(x)]) {
                    const std::int64_t w = wx * wy;
                    const Colour colour = source[static_cast<std::size_t>(sy) *
                                                     static_cast<std::size_t>(sourceWidth) +
                                                 static_cast<std::size_t>(sx)];
                    sums[0] += w * RedOf(colour);
                    sums[1] += w * GreenOf(colour);
                    sums[2] += w * BlueOf(colour);
                    total += w;
                }
            }
            const auto mean = [total](std::int64_t sum) {
                return static_cast<std::uint8_t>((2 * sum + total) / (2 * total));
            };
            scaled.push_back(RgbColour(mean(sums[0]), mean(sums[1]), mean(sums[2])));
        }
    }
    return scaled;
}
