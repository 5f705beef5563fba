/*
 * Fills the term table with the words that vary by language or tax name. Each term is keyed by the
 * word the texts use in their placeholders, and only its value depends on the two flags. No key
 * occurs twice in the tables, so their order does not matter.
 */
#include "app/SpellingPairs.h"

#include "text/TermTable.h"

#include <array>
#include <utility>

namespace {

using SpellingPair = std::pair<const char*, const char*>;

// British word (the term's name), American word.
constexpr std::array<SpellingPair, 52> kSpellingPairs{{
    {"Authorise", "Authorize"},
    {"Authorised", "Authorized"},
    {"Unauthorised", "Unauthorized"},
    {"Licence", "License"},
    {"Licences", "Licenses"},
    {"Colour", "Color"},
    {"Colours", "Colors"},
    {"Colouring", "Coloring"},
    {"Coloured", "Colored"},
    {"Favourite", "Favorite"},
    {"Favour", "Favor"},
    {"Optimise", "Optimize"},
    {"Optimised", "Optimized"},
    {"Optimisation", "Optimization"},
    {"Organise", "Organize"},
    {"Organised", "Organized"},
    {"Organising", "Organizing"},
    {"Organisations", "Organizations"},
    {"Organisation", "Organization"},
    {"Initialise", "Initialize"},
    {"Initialises", "Initializes"},
    {"Initialised", "Initialized"},
    {"Initialising", "Initializing"},
    {"Customise", "Customize"},
    {"Customisable", "Customizable"},
    {"Customised", "Customized"},
    {"Customising", "Customizing"},
    {"Customisations", "Customizations"},
    {"Customisation", "Customization"},
    {"Recognise", "Recognize"},
    {"Recognises", "Recognizes"},
    {"Recognised", "Recognized"},
    {"Recognising", "Recognizing"},
    {"Grey", "Gray"},
    {"Greyed", "Grayed"},
    {"Greying", "Graying"},
    {"Surname", "Last Name"},
    {"Surnames", "Last Names"},
    {"Forename", "First Name"},
    {"Forenames", "First Names"},
    {"Categorise", "Categorize"},
    {"Categorises", "Categorizes"},
    {"Categorised", "Categorized"},
    {"Categorising", "Categorizing"},
    {"Cheque", "Check"},
    {"Cheques", "Checks"},
    {"Catalogue", "Catalog"},
    {"Catalogues", "Catalogs"},
    {"Realise", "Realize"},
    {"Realised", "Realized"},
    {"Advertise", "Advertize"},
    {"Advertised", "Advertized"},
}};

// Misspellings of the past that always read in the one right spelling.
constexpr std::array<SpellingPair, 2> kCorrectedSpellings{{
    {"Licenced", "Licensed"},
    {"Licencing", "Licensing"},
}};

// Third argument of AddTerm: whether the term's other case forms are registered along with it.
constexpr int kWithCaseForms = 1;
constexpr int kNameAlone = 0;

} // namespace

// The flags are read only here, so a later change of language or tax name does not reach terms
// already registered.
void RegisterSpellingPairs(BOOL americanEnglish, BOOL taxIsVat)
{
    // The British word is registered in both cases, with itself as value for British English.
    // Without that, "~Colour~" would have no term behind it. For American English the same key
    // gives "Color", and a value may be two words, as "Last Name" for "Surname".
    for (const auto& [british, american] : kSpellingPairs)
        AddTerm(british, americanEnglish ? american : british, kWithCaseForms);
    // These do not look at the language: "Licenced" gives "Licensed" either way, so texts may keep
    // the old key.
    for (const auto& [wrong, right] : kCorrectedSpellings)
        AddTerm(wrong, right, kWithCaseForms);
    // Only these two keys: "VAT" has no lower-case form of its own to derive.
    AddTerm("VAT", taxIsVat ? "VAT" : "Tax", kNameAlone);
    // Registered by hand because its value is not simply the lower-case one: it stays "VAT" in
    // capitals, but becomes "tax" where the other key gives "Tax".
    AddTerm("vat", taxIsVat ? "VAT" : "tax", kNameAlone);
}
