// A picture scaled to another size as it is drawn, a row at a time, so that
// the whole picture at its own size is never held: smoothed where it shrinks,
// crisp where it grows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "picture/pixel_image.h"

// The size that fits inside side x side and keeps size's proportions: the
// longer side becomes side, the other its share, rounded, and at least 1.
PictureSize FitInSquare(PictureSize size, int side);

// Along a side that shrinks, a pixel is the mean of the source pixels it
// covers, each counted by how much of it is covered, so that fine detail
// becomes its colour instead of flickering in and out; along a side that
// grows or keeps its length, a pixel is the source pixel its centre lies in,
// so that pixel art stays crisp. Each pixel is rounded once, at the end.
class PictureScaler {
  public:
    // Nothing when either size has a side below 1, or without memory.
    static std::optional<PictureScaler> Make(PictureSize source, PictureSize target);

    // The next source row, from the top: its first source.width pixels.
    void TakeRow(std::span<const std::uint32_t> row);

    // The picture, whole once every source row has been taken.
    PixelImage& Picture() { return picture_; }

  private:
    // Target pixel i of one side is the sum, over the source pixels
    // first[i] to first[i] + count - 1, of weight times pixel, divided by
    // total; its weights start at weights[start[i]].
    struct Side {
        std::vector<int> first;
        std::vector<int> count;
        std::vector<std::size_t> start;
        std::vector<std::uint32_t> weights;
        std::uint32_t total = 1;
        std::uint32_t whole = 1;  // the weight of a source pixel wholly inside
    };
    static Side MakeSide(int source, int target);

    void FinishRow(int y, std::vector<std::uint32_t>& sums);

    Side across_;
    Side down_;
    int sourceWidth_ = 0;
    int sourceRow_ = 0;
    int nextRow_ = 0;  // the first target row not yet finished
    // For the two target rows that a source row can share, the sums down each
    // source column: the reds, greens and blues of the rows that count whole,
    // then those of the rest, weighted.
    std::vector<std::uint32_t> sums_[2];
    PixelImage picture_;
};
