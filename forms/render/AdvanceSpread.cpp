#include "forms/render/AdvanceSpread.h"

#include <algorithm>

void SpreadExtraWidth(int* advances, int count, int extra)
{
    if (count <= 0 || extra == 0) return;
    long long total = 0;
    for (int i = 0; i < count; ++i)
        total += std::max(advances[i], 0);
    if (extra < 0 && total > 0) extra = int(std::max<long long>(extra, -total));
    // A running share of the extra width; each character takes the whole part of it, the last what is
    // left, so that the text ends exactly at its run's edge.
    double sum = 0;
    int left = extra;
    for (int i = 0; i < count && left != 0; ++i) {
        if (i == count - 1) {
            advances[i] += left;
            break;
        }
        // Narrowing evenly would take as much from a space as from a capital: at a small zoom the
        // spaces went to nothing.
        const bool narrower = extra < 0 && total > 0;
        sum += narrower ? double(extra) * std::max(advances[i], 0) / double(total) : double(extra) / count;
        const int whole = int(sum);
        advances[i] += whole;
        sum -= whole;
        left -= whole;
    }
}
