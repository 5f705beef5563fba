// Reading a gene declaration: a discrete gene's alleles with their shares of the
// population, or a polygene's places, default and ranges with their symbols.

#include "records/genetics/engine/GeneDefinition.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "text/NumberText.h"
#include "text/Split.h"

#include <algorithm>
#include <cmath>

namespace {

// Shares and percentages are compared with this tolerance, so 33.333333 and 66.666667 make 100.
constexpr double kShareTolerance = 5e-6;

// A difference smaller than the tolerance counts as equal: 100.000001 is neither above nor below
// 100.
bool IsAbove(double value, double limit)
{
    return value - limit >= kShareTolerance;
}

bool IsBelow(double value, double limit)
{
    return limit - value >= kShareTolerance;
}

// A share written "-" is no share.
constexpr double kNoShare = -1.0;

} // namespace

// Reads the text into names and shares, which run in parallel, and only then defines the symbols.
// An empty result means success; after a message some of the members may already be set.
CString CGeneDefinition::ParseDeclaration(CGeneticsConfigParser& section, const CString& text)
{
    std::vector<CString> names;
    std::vector<double> shares;
    const CString message =
        m_bPolygene ? ParsePolygeneParameters(text, names) : ParseAlleles(text, names, shares);
    if (!message.IsEmpty()) return message;
    shares.resize(names.size(), 0.0); // range symbols have no share
    return DefineSymbols(section, names, shares);
}

// An allele is written as name:share, in percent, and stored as a fraction; without a share it
// gets an equal part of what the others leave. In "A:25%,B:-,C" A takes 0.25, and B and C get (1 -
// 0.25) / 2 = 0.375 each.
CString CGeneDefinition::ParseAlleles(const CString& text, std::vector<CString>& names,
                                      std::vector<double>& shares)
{
    CStringArray parts;
    SplitStringAt(text, parts, ',');
    double total = 0.0;
    int unshared = 0;
    for (const CString& part : parts) {
        const int colon = part.Find(':');
        names.push_back(colon < 0 ? part : part.Left(colon));
        CString share = colon < 0 ? CString("-") : part.Mid(colon + 1);
        if (share == "-") {
            shares.push_back(kNoShare);
            ++unshared;
            continue;
        }
        // The percent sign is optional, and the test for an empty share keeps the index from
        // becoming -1.
        if (!share.IsEmpty() && share[share.GetLength() - 1] == '%')
            share = share.Left(share.GetLength() - 1);
        double percent = 0.0;
        if (!ParseDouble(share, percent) || IsBelow(percent, 0.0) || IsAbove(percent, 100.0))
            return FormatGeneticsMessage(kMsgInvalidShare, share.GetString());
        shares.push_back(percent / 100);
        total += percent / 100;
    }
    // Has to come before the remainder is divided, which would otherwise be negative.
    if (IsAbove(total, 1.0)) return kMsgSharesExceed;
    // The placeholder -1 cannot be mistaken for a written share, because negative percentages
    // beyond the tolerance were refused above. If every allele has its own share, they must add up
    // to the whole: 40 and 50 make 0.9 and are refused.
    if (unshared > 0) {
        for (double& share : shares)
            if (share == kNoShare) share = (1.0 - total) / unshared;
    } else if (IsAbove(total, 1.0) || IsBelow(total, 1.0)) {
        return kMsgSharesNotWhole;
    }
    if (names.size() < 2) return kMsgTooFewAlleles;
    return CString();
}

CString CGeneDefinition::ParsePolygeneParameters(const CString& text, std::vector<CString>& names)
{
    CStringArray parts;
    SplitString(text, parts, " ;");
    if (parts.IsEmpty()) return kMsgNoParameters;
    // Set before the loop, so a parameter left out of the text has its standard value: no decimal
    // places, a step of 1 and a default of 0.
    m_nPlaces = 0;
    m_dStep = 1.0;
    m_dDefault = 0.0;
    ClearDefaultOverride();
    bool rangesRead = false;

    // The reading stops quietly at the first part it cannot take, leaving the rest unread.
    for (const CString& part : parts) {
        const int equals = part.Find('=');
        // A part needs a name before the equals sign and a value after it; "places=" ends the
        // reading, as does a word without an equals sign.
        if (equals <= 0 || equals == part.GetLength() - 1) break;
        const CString name = part.Left(equals);
        const CString value = part.Mid(equals + 1);
        if (name.CompareNoCase("places") == 0) {
            int places = 0;
            if (!ParseInt(value, places)) break;
            // Below 0 there is nothing to round to; the tolerance table ends at 10 places.
            m_nPlaces = std::clamp(places, 0, int(kMaxPlaces));
            // The step is one unit of the last place: 2 places give 0.01, and 0 places give 1.
            m_dStep = std::pow(10.0, -m_nPlaces);
        } else if (name.CompareNoCase("default") == 0) {
            double number = 0.0;
            if (!ParseDouble(value, number)) break;
            m_dDefault = number;
        } else if (name.CompareNoCase("ranges") == 0) {
            // A second list would leave more symbols than bounds.
            if (rangesRead) return kMsgSecondRanges;
            rangesRead = true;
            const CString message = ParseRanges(value, names);
            if (!message.IsEmpty()) return message;
        } else {
            return FormatGeneticsMessage(kMsgUnknownParameter, name.GetString());
        }
    }
    return CString();
}

// Bounds and symbols alternate, beginning and ending with a bound. "0,low,10,high,20" gives the
// bounds 0, 10, 20 and the symbols low and high, so symbol i lies between bounds i and i + 1 and
// there is one bound more than symbols.
CString CGeneDefinition::ParseRanges(const CString& value, std::vector<CString>& names)
{
    CStringArray parts;
    // Empty parts are kept because the position decides whether a part is a bound or a symbol. An
    // empty symbol passes here and is caught in DefineSymbols.
    SplitStringAt(value, parts, ',', SplitTrim | SplitKeepEmpty);
    if (parts.IsEmpty()) return kMsgNoRanges;
    if (parts.GetSize() % 2 == 0) return kMsgOddRanges;
    double bound = 0.0;
    if (!ParseDouble(parts[0], bound)) return FormatGeneticsMessage(kMsgBadRangeStart, parts[0].GetString());
    m_bounds.push_back(bound);
    for (INT_PTR i = 1; i + 1 < parts.GetSize(); i += 2) {
        names.push_back(parts[i]);
        if (!ParseDouble(parts[i + 1], bound))
            return FormatGeneticsMessage(kMsgBadRangeValue, parts[i + 1].GetString());
        // Bounds must rise strictly; an equal one is refused as well, since its range would have
        // no width.
        if (bound <= m_bounds.back()) return kMsgOverlappingRanges;
        m_bounds.push_back(bound);
    }
    return CString();
}

CString CGeneDefinition::DefineSymbols(CGeneticsConfigParser& section, std::vector<CString>& names,
                                       std::vector<double>& shares)
{
    const size_t written = names.size();
    // Drops empty names and repeats of an earlier name, together with their shares so that both
    // lists stay in step. The index stays put after an erase, because the next name has moved into
    // its place.
    for (size_t i = 0; i < names.size();) {
        const bool repeated = std::find(names.begin(), names.begin() + i, names[i]) != names.begin() + i;
        if (names[i].IsEmpty() || repeated) {
            names.erase(names.begin() + i);
            shares.erase(shares.begin() + i);
        } else {
            ++i;
        }
    }
    // A single dropped name refuses the whole declaration, and an empty name gets the same message
    // as a duplicate.
    if (names.size() < written) return m_bPolygene ? kMsgDuplicateRangeSymbols : kMsgDuplicateAlleles;
    // All names are checked before the first is defined, so an invalid one leaves no symbols of
    // this gene in the section.
    for (const CString& name : names)
        if (!IsValidSymbolName(name)) return m_bPolygene ? kMsgInvalidRangeSymbols : kMsgInvalidAlleleNames;

    for (size_t i = 0; i < names.size(); ++i) {
        UINT symbol = 0;
        // The symbols are added in the order of the names, which for a polygene is the order of
        // its ranges. If one is refused, those before it remain defined and listed.
        const CString message = section.DefineSymbol(names[i], m_nIndex, shares[i], symbol);
        if (!message.IsEmpty()) return message;
        m_alleles.push_back(symbol);
    }
    return CString();
}
