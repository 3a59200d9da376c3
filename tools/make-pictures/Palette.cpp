/*
 * Turns a picture into an indexed one with a small colour table. Reduce converts the source to
 * 32-bit pixels, MedianCut counts the colours and splits them into boxes whose means form the
 * table, and then each pixel gets the index of its nearest entry. The conversion has to come
 * first, because both passes over the picture read its scan lines as QRgb.
 */
#include "Palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct Entry {
    std::array<int, 3> rgb;
    qint64 count;
};

struct Box {
    std::vector<Entry> entries;

    int WidestChannel(int* range) const
    {
        int best = 0;
        *range = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const Entry& e : entries) {
                lo = std::min(lo, e.rgb[c]);
                hi = std::max(hi, e.rgb[c]);
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = c;
            }
        }
        return best;
    }

    qint64 Population() const
    {
        qint64 n = 0;
        for (const Entry& e : entries)
            n += e.count;
        return n;
    }

    QRgb Mean() const
    {
        double sum[3] = {0, 0, 0};
        const double n = double(Population());
        for (const Entry& e : entries)
            for (int c = 0; c < 3; ++c)
                sum[c] += double(e.rgb[c]) * double(e.count);
        return qRgb(int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5));
    }
};

std::vector<QRgb> MedianCut(const QImage& image, int colours)
{
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++histogram[line[x] | 0xFF000000u];
    }
    Box all;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        all.entries.push_back({{qRed(it.key()), qGreen(it.key()), qBlue(it.key())}, it.value()});
    // Sorting first makes the result independent of the hash's iteration order.
    std::sort(all.entries.begin(), all.entries.end(),
              [](const Entry& a, const Entry& b) { return a.rgb < b.rgb; });

    std::vector<Box> boxes{std::move(all)};
    while (int(boxes.size()) < colours) {
        // Split the box whose widest channel, weighted by its share of the
        // pixels, is largest: big flat areas get exact colours, rare ones share.
        int pick = -1;
        double pickScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].entries.size() < 2)
                continue;
            int range = 0;
            boxes[i].WidestChannel(&range);
            // The square root keeps sheer area from deciding alone: a range of 40 over 10000
            // pixels scores 4000, a range of 200 over 100 pixels scores 2000.
            const double score = double(range) * std::sqrt(double(boxes[i].Population()));
            if (score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        // Entries are distinct colours, so a box with two of them has a range of at least 1 and a
        // positive score. No pick therefore means that each box is down to one colour and cannot
        // be split.
        if (pick < 0)
            break;
        Box& box = boxes[pick];
        int range = 0;
        const int channel = box.WidestChannel(&range);
        std::stable_sort(box.entries.begin(), box.entries.end(),
                         [channel](const Entry& a, const Entry& b) { return a.rgb[channel] < b.rgb[channel]; });
        // The cut goes near the middle of the pixel count, not of the colour list, and leaves at
        // least one entry on each side. Counts 5, 1, 1, 1 have half 4: the first entry already
        // exceeds it, so `cut` stays 0 and is raised to 1. Counts 1, 1, 1, 5 stop at 3.
        const qint64 half = box.Population() / 2;
        qint64 seen = 0;
        std::size_t cut = 0;
        while (cut + 1 < box.entries.size() && seen + box.entries[cut].count <= half)
            seen += box.entries[cut++].count;
        cut = std::max<std::size_t>(cut, 1);
        Box upper;
        upper.entries.assign(box.entries.begin() + long(cut), box.entries.end());
        // The upper part must be copied before this trims it away. The push comes last, because it
        // may move the vector's storage and leave `box` dangling.
        box.entries.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> table;
    for (const Box& box : boxes)
        table.push_back(box.Mean());
    // Neighbouring indices for similar colours let the PNG row filters find
    // small differences in soft gradients.
    std::sort(table.begin(), table.end(), [](QRgb a, QRgb b) {
        const int la = 3 * qRed(a) + 6 * qGreen(a) + qBlue(a);
        const int lb = 3 * qRed(b) + 6 * qGreen(b) + qBlue(b);
        return la != lb ? la < lb : a < b;
    });
    return table;
}

int Nearest(const std::vector<QRgb>& table, int r, int g, int b)
{
    int best = 0;
    // Above the largest possible distance, 9 * 255 * 255 = 585225, so the first entry is taken; on
    // a tie the lower index stays.
    int bestDistance = 1 << 30;
    for (int i = 0; i < int(table.size()); ++i) {
        const int dr = qRed(table[i]) - r, dg = qGreen(table[i]) - g, db = qBlue(table[i]) - b;
        // Weights after the eye's sensitivity: green most, blue least.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

namespace palette {

QImage Reduce(const QImage& source, int colours, bool dither)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> table = MedianCut(image, colours);
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(table.begin(), table.end()));

    QHash<QRgb, int> cache;
    auto lookup = [&](int r, int g, int b) {
        const QRgb key = qRgb(r, g, b);
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.insert(key, Nearest(table, r, g, b));
        return it.value();
    };

    const int w = image.width();
    // Two rows of error sums, swapped by the parity of `y`. Pixel x uses slot x + 1, so the spare
    // slot at each end takes what the first and last pixels push outside the picture, without a
    // bounds check.
    std::vector<std::array<int, 3>> error(std::size_t(w + 2) * 2, {0, 0, 0});
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* dst = out.scanLine(y);
        auto* current = &error[std::size_t(y % 2) * std::size_t(w + 2)];
        auto* next = &error[std::size_t((y + 1) % 2) * std::size_t(w + 2)];
        // This row still holds the sums the current line's predecessor used up, so it is cleared
        // before new ones are added.
        std::fill(next, next + w + 2, std::array<int, 3>{0, 0, 0});
        for (int x = 0; x < w; ++x) {
            int rgb[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            // Errors are stored in sixteenths and divided only when used, so small shares add up
            // first. An error of 8 passes on 56, 24, 40 and 8, together 128 or 8 * 16.
            if (dither)
                for (int c = 0; c < 3; ++c)
                    rgb[c] = std::clamp(rgb[c] + current[x + 1][c] / 16, 0, 255);
            const int index = lookup(rgb[0], rgb[1], rgb[2]);
            // One byte per pixel, so `colours` must not exceed 256.
            dst[x] = uchar(index);
            if (!dither)
                continue;
            const int chosen[3] = {qRed(table[index]), qGreen(table[index]), qBlue(table[index])};
            for (int c = 0; c < 3; ++c) {
                const int e = rgb[c] - chosen[c];
                current[x + 2][c] += e * 7;
                next[x][c] += e * 3;
                next[x + 1][c] += e * 5;
                next[x + 2][c] += e;
            }
        }
    }
    return out;
}

}  // namespace palette
