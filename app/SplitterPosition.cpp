/*
 * Works out where the splitter between record list and right pane goes, from a stored width or
 * else a share of the window, and names the setting that stores it.
 */
#include "app/SplitterPosition.h"

#include <algorithm>
#include <array>

namespace {

// By register index: contacts, animals, matings, vaccinations, trial matings, vet records,
// appointments, accounting records, show records.
constexpr std::array<int, 9> kListSharePercent{60, 35, 50, 50, 40, 50, 50, 50, 50};
constexpr int kOtherListSharePercent = 50;

} // namespace

int DefaultListSharePercent(int type)
{
    return type >= 0 && type < int(kListSharePercent.size()) ? kListSharePercent[size_t(type)]
                                                             : kOtherListSharePercent;
}

int ListColumnWidth(int storedWidth, int sharePercent, int clientWidth)
{
    int width = 0;
    if (storedWidth > 0) {
        // A stored 900 in a client area of 800 becomes 780.
        width = std::min(storedWidth, clientWidth - kMinimumListColumnWidth);
    } else {
        width = sharePercent * clientWidth / 100;
        // Catches shares that would hide one of the panes.
        if (width <= 0 || width >= clientWidth) width = clientWidth / 2;
    }
    // Applied last, so it wins in a tiny window: a client area of 30 leaves 10, raised to 20.
    return std::max(width, kMinimumListColumnWidth);
}

CString SplitterEntryName(int type)
{
    CString name;
    name.Format("SplitterPosition%d", type);
    return name;
}
