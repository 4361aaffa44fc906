// Masks that reveal the picture in random pieces: blocks, puzzle pieces and
// the blotches of the fuse.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/transitions/masks.h"
#include "core/transitions/noise.h"
#include "core/transitions/random.h"

namespace rotapix::core::transitions {
namespace {

// A random order of `count` cells as thresholds; dual cells come with their
// point-symmetric partner (cell count - 1 - i in row order).
std::vector<uint16_t> RandomCellThresholds(int count, bool dual, uint32_t seed) {
    const int units = dual ? (count + 1) / 2 : count;
    std::vector<int> order(units);
    std::iota(order.begin(), order.end(), 0);
    Random random(seed);
    for (int i = units - 1; i > 0; --i) std::swap(order[i], order[random.Below(i + 1)]);
    std::vector<uint16_t> thresholds(count);
    for (int rank = 0; rank < units; ++rank) {
        const uint16_t t = ToThreshold(static_cast<double>(rank) / units);
        thresholds[order[rank]] = t;
        if (dual) thresholds[count - 1 - order[rank]] = t;
    }
    return thresholds;
}

// The puzzle: a grid whose inner edges each carry a round tab that belongs
// to the piece on one side and bites into the piece on the other.
class PuzzleCut {
public:
    PuzzleCut(int width, int height, uint32_t seed) {
        const double piece = std::max(8, std::min(width, height) / 6);
        columns_ = std::max(1, static_cast<int>(std::lround(width / piece)));
        rows_ = std::max(1, static_cast<int>(std::lround(height / piece)));
        cellWidth_ = static_cast<double>(width) / columns_;
        cellHeight_ = static_cast<double>(height) / rows_;
        tabRadius_ = 0.2 * std::min(cellWidth_, cellHeight_);
        Random random(seed);
        for (int i = 0; i < Count(); ++i) {
            rightOwnsTab_.push_back(random.Below(2) == 1);
            lowerOwnsTab_.push_back(random.Below(2) == 1);
        }
    }

    int Count() const { return columns_ * rows_; }

    int PieceAt(int x, int y) const {
        const double px = x + 0.5, py = y + 0.5;
        const int cx = std::min(columns_ - 1, static_cast<int>(px / cellWidth_));
        const int cy = std::min(rows_ - 1, static_cast<int>(py / cellHeight_));
        const double midX = (cx + 0.5) * cellWidth_, midY = (cy + 0.5) * cellHeight_;
        const double bite = 0.5 * tabRadius_;
        // A neighbour's tab that reaches into this cell takes the pixel.
        if (cx > 0 && !RightOwnsVertical(cx - 1, cy) && InTab(px, py, cx * cellWidth_ + bite, midY)) {
            return Index(cx - 1, cy);
        }
        if (cx + 1 < columns_ && RightOwnsVertical(cx, cy) && InTab(px, py, (cx + 1) * cellWidth_ - bite, midY)) {
            return Index(cx + 1, cy);
        }
        if (cy > 0 && !LowerOwnsHorizontal(cx, cy - 1) && InTab(px, py, midX, cy * cellHeight_ + bite)) {
            return Index(cx, cy - 1);
        }
        if (cy + 1 < rows_ && LowerOwnsHorizontal(cx, cy) && InTab(px, py, midX, (cy + 1) * cellHeight_ - bite)) {
            return Index(cx, cy + 1);
        }
        return Index(cx, cy);
    }

private:
    int Index(int cx, int cy) const { return cy * columns_ + cx; }
    bool InTab(double px, double py, double tx, double ty) const {
        return (px - tx) * (px - tx) + (py - ty) * (py - ty) <= tabRadius_ * tabRadius_;
    }
    // The edge right of (cx, cy): does its tab belong to the right piece?
    bool RightOwnsVertical(int cx, int cy) const { return rightOwnsTab_[Index(cx, cy)]; }
    // The edge below (cx, cy): does its tab belong to the lower piece?
    bool LowerOwnsHorizontal(int cx, int cy) const { return lowerOwnsTab_[Index(cx, cy)]; }

    int columns_, rows_;
    double cellWidth_, cellHeight_, tabRadius_;
    std::vector<bool> rightOwnsTab_, lowerOwnsTab_;
};

}  // namespace

Mask BlocksMask(int width, int height, int blockWidth, int blockHeight, bool dual, uint32_t seed) {
    const int columns = (width + blockWidth - 1) / blockWidth;
    const int rows = (height + blockHeight - 1) / blockHeight;
    const std::vector<uint16_t> cells = RandomCellThresholds(columns * rows, dual, seed);
    Mask mask;
    mask.thresholds.resize(static_cast<std::size_t>(width) * height);
    uint16_t* t = mask.thresholds.data();
    for (int y = 0; y < height; ++y) {
        const uint16_t* row = cells.data() + static_cast<std::size_t>(y / blockHeight) * columns;
        for (int x = 0; x < width; ++x) *t++ = row[x / blockWidth];
    }
    return mask;
}

Mask PuzzleMask(int width, int height, bool dual, uint32_t seed) {
    const PuzzleCut cut(width, height, seed);
    const std::vector<uint16_t> pieces = RandomCellThresholds(cut.Count(), dual, seed + 1);
    Mask mask;
    mask.thresholds.resize(static_cast<std::size_t>(width) * height);
    uint16_t* t = mask.thresholds.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *t++ = pieces[cut.PieceAt(x, y)];
    }
    return mask;
}

// Burning blotches: layered noise, ranked so that the burnt area grows at
// an even pace.
Mask FuseMask(int width, int height, uint32_t seed) {
    const double coarse = std::max(4, std::max(width, height) / 6);
    const double medium = std::max(2.0, coarse / 4);
    constexpr double kFine = 3.0;
    std::vector<float> noise(static_cast<std::size_t>(width) * height, 0.0f);
    AddPlaneNoise(noise, width, height, coarse, 0.6, seed);
    AddPlaneNoise(noise, width, height, medium, 0.28, seed + 1);
    AddPlaneNoise(noise, width, height, kFine, 0.12, seed + 2);
    std::vector<uint16_t> levels(noise.size());
    std::vector<uint32_t> histogram(65536, 0);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        levels[i] = ToThreshold(noise[i]);
        ++histogram[levels[i]];
    }
    // Equalise: a level's threshold is the share of pixels below it.
    std::vector<uint16_t> rank(65536);
    const double total = static_cast<double>(levels.size());
    uint64_t below = 0;
    for (int level = 0; level < 65536; ++level) {
        rank[level] = ToThreshold(below / total);
        below += histogram[level];
    }
    Mask mask;
    mask.thresholds.resize(levels.size());
    for (std::size_t p = 0; p < levels.size(); ++p) mask.thresholds[p] = rank[levels[p]];
    return mask;
}

}  // namespace rotapix::core::transitions
