// Scaling a row at a time: the weights of each side worked out once, the
// source rows summed down into the target rows they fall in, and each target
// row summed across and rounded when its last source row has come.
#include "picture/picture_scaling.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Far beyond any picture drawn here, and small enough that no sum overflows:
// a target pixel's sums stay below 255 x source width x source height.
constexpr int MAX_SIDE = 1 << 20;

// Adds weight times each channel of width pixels to its sums, one array a
// channel; a weight of 1 is left out, as most source rows are whole inside
// their target row. Eight pixels at a time, with nothing overlapping, so
// that the compiler makes vector instructions of it: it is most of a
// thumbnail's work.
template <bool WEIGHTED>
void AddRow(const std::uint32_t* __restrict row, int width, std::uint32_t weight,
            std::uint32_t* __restrict red, std::uint32_t* __restrict green,
            std::uint32_t* __restrict blue) {
    const auto times = [weight](std::uint32_t channel) {
        return WEIGHTED ? weight * channel : channel;
    };
    constexpr int BLOCK = 8;
    int x = 0;
    for (; x + BLOCK <= width; x += BLOCK) {
        for (int k = 0; k < BLOCK; ++k) {
            const std::uint32_t pixel = row[x + k];
            red[x + k] += times((pixel >> 16) & 0xFF);
            green[x + k] += times((pixel >> 8) & 0xFF);
            blue[x + k] += times(pixel & 0xFF);
        }
    }
    for (; x < width; ++x) {
        const std::uint32_t pixel = row[x];
        red[x] += times((pixel >> 16) & 0xFF);
        green[x] += times((pixel >> 8) & 0xFF);
        blue[x] += times(pixel & 0xFF);
    }
}

// a * b / c rounded to the nearest, in 64 bits.
int ScaledShare(int a, int b, int c) {
    const std::int64_t product = std::int64_t{a} * b;
    return static_cast<int>((2 * product + c) / (2 * std::int64_t{c}));
}

}  // namespace

PictureSize FitInSquare(PictureSize size, int side) {
    if (size.width >= size.height) {
        return {side, std::max(1, ScaledShare(side, size.height, size.width))};
    }
    return {std::max(1, ScaledShare(side, size.width, size.height)), side};
}

PictureScaler::Side PictureScaler::MakeSide(int source, int target) {
    Side side;
    side.first.resize(static_cast<std::size_t>(target));
    side.count.resize(static_cast<std::size_t>(target));
    side.start.resize(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        const auto at = static_cast<std::size_t>(i);
        side.start[at] = side.weights.size();
        if (source <= target) {
            // The source pixel under the target pixel's centre.
            side.first[at] = static_cast<int>((2 * std::int64_t{i} + 1) * source / (2 * target));
            side.count[at] = 1;
            side.weights.push_back(1);
            continue;
        }
        // Counted in 1/target of a source pixel, target pixel i covers
        // [i * source, (i + 1) * source) and source pixel j covers
        // [j * target, (j + 1) * target); a weight is their overlap.
        const std::int64_t low = std::int64_t{i} * source;
        const std::int64_t high = low + source;
        const auto first = static_cast<int>(low / target);
        const auto last = static_cast<int>((high - 1) / target);
        side.first[at] = first;
        side.count[at] = last - first + 1;
        for (std::int64_t j = first; j <= last; ++j) {
            side.weights.push_back(static_cast<std::uint32_t>(std::min(high, (j + 1) * target) -
                                                              std::max(low, j * target)));
        }
    }
    side.total = source <= target ? 1 : static_cast<std::uint32_t>(source);
    side.whole = source <= target ? 1 : static_cast<std::uint32_t>(target);
    return side;
}

std::optional<PictureScaler> PictureScaler::Make(PictureSize source, PictureSize target) {
    if (source.width < 1 || source.height < 1 || source.width > MAX_SIDE ||
        source.height > MAX_SIDE || target.width > MAX_SIDE || target.height > MAX_SIDE) {
        return std::nullopt;
    }
    std::optional<PixelImage> picture = MakePixelImage(target.width, target.height, 0);
    if (!picture) {
        return std::nullopt;
    }
    PictureScaler scaler;
    try {
        scaler.across_ = MakeSide(source.width, target.width);
        scaler.down_ = MakeSide(source.height, target.height);
        for (std::vector<std::uint32_t>& sums : scaler.sums_) {
            sums.assign(6 * static_cast<std::size_t>(source.width), 0);
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    scaler.sourceWidth_ = source.width;
    scaler.picture_ = std::move(*picture);
    return scaler;
}

void PictureScaler::TakeRow(std::span<const std::uint32_t> row) {
    if (row.size() < static_cast<std::size_t>(sourceWidth_)) {
        return;
    }
    const int j = sourceRow_++;
    const int rows = picture_.Height();
    for (int y = nextRow_; y < rows && down_.first[static_cast<std::size_t>(y)] <= j; ++y) {
        const auto at = static_cast<std::size_t>(y);
        const int k = j - down_.first[at];
        if (k >= down_.count[at]) {
            continue;
        }
        const std::uint32_t weight = down_.weights[down_.start[at] + static_cast<std::size_t>(k)];
        std::uint32_t* sums = sums_[y % 2].data();
        const int width = sourceWidth_;
        if (weight == down_.whole) {
            AddRow<false>(row.data(), width, 1, sums, sums + width, sums + 2 * width);
        } else {
            sums += 3 * width;
            AddRow<true>(row.data(), width, weight, sums, sums + width, sums + 2 * width);
        }
        if (k == down_.count[at] - 1) {
            FinishRow(y, sums_[y % 2]);
            nextRow_ = y + 1;
        }
    }
}

void PictureScaler::FinishRow(int y, std::vector<std::uint32_t>& sums) {
    const std::uint64_t total = std::uint64_t{across_.total} * down_.total;
    const auto channel = [total](std::uint64_t sum) {
        return static_cast<std::uint8_t>((sum + total / 2) / total);
    };
    const PixelPlane plane = picture_.Plane();
    std::uint32_t* target = plane.pixels + y * plane.stride;
    for (int i = 0; i < plane.width; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::uint64_t red = 0;
        std::uint64_t green = 0;
        std::uint64_t blue = 0;
        const std::uint32_t* weight = across_.weights.data() + across_.start[at];
        const std::uint32_t* sum = sums.data() + across_.first[at];
        const std::ptrdiff_t width = sourceWidth_;
        const std::uint64_t whole = down_.whole;
        // Each column's sums: those of its whole rows counted by their weight,
        // and those of the rest.
        for (int k = 0; k < across_.count[at]; ++k, ++weight, ++sum) {
            red += *weight * (whole * sum[0] + sum[3 * width]);
            green += *weight * (whole * sum[width] + sum[4 * width]);
            blue += *weight * (whole * sum[2 * width] + sum[5 * width]);
        }
        target[i] = PixelOfColour(RgbColour(channel(red), channel(green), channel(blue)));
    }
    std::fill(sums.begin(), sums.end(), 0);
}
