/*
 * Groups animals into breedings by parents and compatible birth dates, then lays the groups out as
 * text lines. Add fills the list of breedings and, per pair of parents, the indexes into it;
 * GetLines sorts a separate list of indexes and leaves the breedings where they are. A breeding's
 * index is its identity and the source of its key, so breedings must not be moved or removed.
 */
#include "interchange/export/WebBreedings.h"

#include "text/NumberText.h"

#include <algorithm>
#include <tuple>

namespace {

// Keys begin with "11" and go on from here, so that every one has eight digits or more after them.
constexpr int kFirstKeyNumber = 10000000;
constexpr int kNoParent = -1;

// Only month and day can be open; the years must be equal. The match does not carry over: 2020-0-0
// matches both 2020-3-5 and 2020-4-1, which do not match each other, so the grouping can depend on
// the order of the Add calls.
BOOL DatesMatch(const CPartialDate& a, const CPartialDate& b)
{
    return a.m_nYear == b.m_nYear && (a.m_nMonth == b.m_nMonth || !a.m_nMonth || !b.m_nMonth) &&
           (a.m_nDay == b.m_nDay || !a.m_nDay || !b.m_nDay);
}

auto DateKey(const CPartialDate& date)
{
    return std::make_tuple(date.m_nYear, date.m_nMonth, date.m_nDay);
}

CString JoinNumbers(const std::vector<int>& numbers)
{
    CString joined;
    for (size_t n = 0; n < numbers.size(); ++n) {
        if (n > 0) joined += ',';
        joined += IntToString(numbers[n]);
    }
    return joined;
}

} // namespace

void CWebBreedings::Add(int number, int sire, int dam, const CPartialDate& born, BOOL missingParents)
{
    const BOOL both = sire != kNoParent && dam != kNoParent;
    if ((sire == kNoParent && dam == kNoParent) || (!both && !missingParents)) return;
    // A missing parent is part of the pair, so {5, -1} is kept apart from {5, 7}.
    std::vector<int>& ofParents = m_byParents[{sire, dam}];
    for (const int breeding : ofParents) {
        if (DatesMatch(m_breedings[size_t(breeding)].born, born)) {
            // The breeding keeps the date of its first animal, even when a later one has a fuller
            // date.
            m_breedings[size_t(breeding)].animals.push_back(number);
            return;
        }
    }
    // The size before the push is the index the new breeding is about to get.
    ofParents.push_back(int(m_breedings.size()));
    m_breedings.push_back({sire, dam, born, {number}});
}

CString CWebBreedings::KeyOf(int breeding)
{
    // Breeding 0 gets "1110000000" and breeding 25 "1110000025".
    return "11" + IntToString(kFirstKeyNumber + breeding);
}

std::vector<CString> CWebBreedings::GetLines() const
{
    std::vector<int> order(m_breedings.size());
    for (size_t n = 0; n < order.size(); ++n)
        order[n] = int(n);
    const auto lineOfParent = [&](int parent, const std::vector<int>& breedings) {
        CString line = IntToString(parent) + "|";
        for (size_t n = 0; n < breedings.size(); ++n)
            line += (n > 0 ? "," : "") + KeyOf(breedings[n]);
        return line;
    };
    // One line per parent over the breedings in the order given, those without that parent left out.
    const auto parentLines = [&](bool bySire, std::vector<CString>& lines) {
        std::vector<int> keys;
        int parent = kNoParent;
        for (const int b : order) {
            const int of = bySire ? m_breedings[size_t(b)].sire : m_breedings[size_t(b)].dam;
            if (of == kNoParent) continue;
            // A line is closed when the parent changes, so the order must already hold each
            // parent's breedings side by side, or a parent would get several lines.
            if (of != parent && !keys.empty()) {
                lines.push_back(lineOfParent(parent, keys));
                keys.clear();
            }
            parent = of;
            keys.push_back(b);
        }
        // No change of parent follows the last group, so it is written here.
        if (!keys.empty()) lines.push_back(lineOfParent(parent, keys));
    };

    std::vector<CString> lines;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const CBreeding& x = m_breedings[size_t(a)];
        const CBreeding& y = m_breedings[size_t(b)];
        return std::make_tuple(x.sire, x.dam, DateKey(x.born)) <
               std::make_tuple(y.sire, y.dam, DateKey(y.born));
    });
    parentLines(true, lines);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const CBreeding& x = m_breedings[size_t(a)];
        const CBreeding& y = m_breedings[size_t(b)];
        return std::make_tuple(x.dam, x.sire, DateKey(x.born)) <
               std::make_tuple(y.dam, y.sire, DateKey(y.born));
    });
    parentLines(false, lines);
    // The order is still the one sorted by dam, so these lines follow dam, sire and date, not the
    // keys. Breeding 0 of sire 4 and dam 9 with animals 12 and 15 reads "1110000000|4|9|12,15".
    for (const int b : order) {
        const CBreeding& breeding = m_breedings[size_t(b)];
        lines.push_back(KeyOf(b) + "|" + IntToString(breeding.sire) + "|" + IntToString(breeding.dam) + "|" +
                        JoinNumbers(breeding.animals));
    }
    return lines;
}
