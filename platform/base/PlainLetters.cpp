#include "platform/base/PlainLetters.h"

#include "platform/base/Codepage.h"

#include <algorithm>
#include <iterator>

namespace {

struct SPlainForm
{
    char32_t code;
    const char* plain; // in Windows-1252
};

// In code order, for the binary search. Made from the characters' decompositions: the marks the code
// page cannot show go, one it can show stays (so that ǘ keeps its ü); letters that decompose to
// nothing take the letter they are drawn from (Ł, Đ, Ħ, ı).
constexpr SPlainForm kPlainForms[] = {
    {0x0100, "A"},     // latin capital letter a with macron
    {0x0101, "a"},     // latin small letter a with macron
    {0x0102, "A"},     // latin capital letter a with breve
    {0x0103, "a"},     // latin small letter a with breve
    {0x0104, "A"},     // latin capital letter a with ogonek
    {0x0105, "a"},     // latin small letter a with ogonek
    {0x0106, "C"},     // latin capital letter c with acute
    {0x0107, "c"},     // latin small letter c with acute
    {0x0108, "C"},     // latin capital letter c with circumflex
    {0x0109, "c"},     // latin small letter c with circumflex
    {0x010A, "C"},     // latin capital letter c with dot above
    {0x010B, "c"},     // latin small letter c with dot above
    {0x010C, "C"},     // latin capital letter c with caron
    {0x010D, "c"},     // latin small letter c with caron
    {0x010E, "D"},     // latin capital letter d with caron
    {0x010F, "d"},     // latin small letter d with caron
    {0x0110, "D"},     // latin capital letter d with stroke
    {0x0111, "d"},     // latin small letter d with stroke
    {0x0112, "E"},     // latin capital letter e with macron
    {0x0113, "e"},     // latin small letter e with macron
    {0x0114, "E"},     // latin capital letter e with breve
    {0x0115, "e"},     // latin small letter e with breve
    {0x0116, "E"},     // latin capital letter e with dot above
    {0x0117, "e"},     // latin small letter e with dot above
    {0x0118, "E"},     // latin capital letter e with ogonek
    {0x0119, "e"},     // latin small letter e with ogonek
    {0x011A, "E"},     // latin capital letter e with caron
    {0x011B, "e"},     // latin small letter e with caron
    {0x011C, "G"},     // latin capital letter g with circumflex
    {0x011D, "g"},     // latin small letter g with circumflex
    {0x011E, "G"},     // latin capital letter g with breve
    {0x011F, "g"},     // latin small letter g with breve
    {0x0120, "G"},     // latin capital letter g with dot above
    {0x0121, "g"},     // latin small letter g with dot above
    {0x0122, "G"},     // latin capital letter g with cedilla
    {0x0123, "g"},     // latin small letter g with cedilla
    {0x0124, "H"},     // latin capital letter h with circumflex
    {0x0125, "h"},     // latin small letter h with circumflex
    {0x0126, "H"},     // latin capital letter h with stroke
    {0x0127, "h"},     // latin small letter h with stroke
    {0x0128, "I"},     // latin capital letter i with tilde
    {0x0129, "i"},     // latin small letter i with tilde
    {0x012A, "I"},     // latin capital letter i with macron
    {0x012B, "i"},     // latin small letter i with macron
    {0x012C, "I"},     // latin capital letter i with breve
    {0x012D, "i"},     // latin small letter i with breve
    {0x012E, "I"},     // latin capital letter i with ogonek
    {0x012F, "i"},     // latin small letter i with ogonek
    {0x0130, "I"},     // latin capital letter i with dot above
    {0x0131, "i"},     // latin small letter dotless i
    {0x0132, "IJ"},    // latin capital ligature ij
    {0x0133, "ij"},    // latin small ligature ij
    {0x0134, "J"},     // latin capital letter j with circumflex
    {0x0135, "j"},     // latin small letter j with circumflex
    {0x0136, "K"},     // latin capital letter k with cedilla
    {0x0137, "k"},     // latin small letter k with cedilla
    {0x0138, "k"},     // latin small letter kra
    {0x0139, "L"},     // latin capital letter l with acute
    {0x013A, "l"},     // latin small letter l with acute
    {0x013B, "L"},     // latin capital letter l with cedilla
    {0x013C, "l"},     // latin small letter l with cedilla
    {0x013D, "L"},     // latin capital letter l with caron
    {0x013E, "l"},     // latin small letter l with caron
    {0x013F, "L\xB7"}, // latin capital letter l with middle dot
    {0x0140, "l\xB7"}, // latin small letter l with middle dot
    {0x0141, "L"},     // latin capital letter l with stroke
    {0x0142, "l"},     // latin small letter l with stroke
    {0x0143, "N"},     // latin capital letter n with acute
    {0x0144, "n"},     // latin small letter n with acute
    {0x0145, "N"},     // latin capital letter n with cedilla
    {0x0146, "n"},     // latin small letter n with cedilla
    {0x0147, "N"},     // latin capital letter n with caron
    {0x0148, "n"},     // latin small letter n with caron
    {0x014A, "N"},     // latin capital letter eng
    {0x014B, "n"},     // latin small letter eng
    {0x014C, "O"},     // latin capital letter o with macron
    {0x014D, "o"},     // latin small letter o with macron
    {0x014E, "O"},     // latin capital letter o with breve
    {0x014F, "o"},     // latin small letter o with breve
    {0x0150, "O"},     // latin capital letter o with double acute
    {0x0151, "o"},     // latin small letter o with double acute
    {0x0154, "R"},     // latin capital letter r with acute
    {0x0155, "r"},     // latin small letter r with acute
    {0x0156, "R"},     // latin capital letter r with cedilla
    {0x0157, "r"},     // latin small letter r with cedilla
    {0x0158, "R"},     // latin capital letter r with caron
    {0x0159, "r"},     // latin small letter r with caron
    {0x015A, "S"},     // latin capital letter s with acute
    {0x015B, "s"},     // latin small letter s with acute
    {0x015C, "S"},     // latin capital letter s with circumflex
    {0x015D, "s"},     // latin small letter s with circumflex
    {0x015E, "S"},     // latin capital letter s with cedilla
    {0x015F, "s"},     // latin small letter s with cedilla
    {0x0162, "T"},     // latin capital letter t with cedilla
    {0x0163, "t"},     // latin small letter t with cedilla
    {0x0164, "T"},     // latin capital letter t with caron
    {0x0165, "t"},     // latin small letter t with caron
    {0x0166, "T"},     // latin capital letter t with stroke
    {0x0167, "t"},     // latin small letter t with stroke
    {0x0168, "U"},     // latin capital letter u with tilde
    {0x0169, "u"},     // latin small letter u with tilde
    {0x016A, "U"},     // latin capital letter u with macron
    {0x016B, "u"},     // latin small letter u with macron
    {0x016C, "U"},     // latin capital letter u with breve
    {0x016D, "u"},     // latin small letter u with breve
    {0x016E, "U"},     // latin capital letter u with ring above
    {0x016F, "u"},     // latin small letter u with ring above
    {0x0170, "U"},     // latin capital letter u with double acute
    {0x0171, "u"},     // latin small letter u with double acute
    {0x0172, "U"},     // latin capital letter u with ogonek
    {0x0173, "u"},     // latin small letter u with ogonek
    {0x0174, "W"},     // latin capital letter w with circumflex
    {0x0175, "w"},     // latin small letter w with circumflex
    {0x0176, "Y"},     // latin capital letter y with circumflex
    {0x0177, "y"},     // latin small letter y with circumflex
    {0x0179, "Z"},     // latin capital letter z with acute
    {0x017A, "z"},     // latin small letter z with acute
    {0x017B, "Z"},     // latin capital letter z with dot above
    {0x017C, "z"},     // latin small letter z with dot above
    {0x017F, "s"},     // latin small letter long s
    {0x0180, "b"},     // latin small letter b with stroke
    {0x0181, "B"},     // latin capital letter b with hook
    {0x0186, "O"},     // latin capital letter open o
    {0x0187, "C"},     // latin capital letter c with hook
    {0x0188, "c"},     // latin small letter c with hook
    {0x018A, "D"},     // latin capital letter d with hook
    {0x018F, "E"},     // latin capital letter schwa
    {0x0190, "E"},     // latin capital letter open e
    {0x0191, "F"},     // latin capital letter f with hook
    {0x0193, "G"},     // latin capital letter g with hook
    {0x0197, "I"},     // latin capital letter i with stroke
    {0x0198, "K"},     // latin capital letter k with hook
    {0x0199, "k"},     // latin small letter k with hook
    {0x019A, "l"},     // latin small letter l with bar
    {0x019D, "N"},     // latin capital letter n with left hook
    {0x019E, "n"},     // latin small letter n with long right leg
    {0x01A0, "O"},     // latin capital letter o with horn
    {0x01A1, "o"},     // latin small letter o with horn
    {0x01A4, "P"},     // latin capital letter p with hook
    {0x01A5, "p"},     // latin small letter p with hook
    {0x01AC, "T"},     // latin capital letter t with hook
    {0x01AD, "t"},     // latin small letter t with hook
    {0x01AE, "T"},     // latin capital letter t with retroflex hook
    {0x01AF, "U"},     // latin capital letter u with horn
    {0x01B0, "u"},     // latin small letter u with horn
    {0x01B2, "V"},     // latin capital letter v with hook
    {0x01B3, "Y"},     // latin capital letter y with hook
    {0x01B4, "y"},     // latin small letter y with hook
    {0x01B5, "Z"},     // latin capital letter z with stroke
    {0x01B6, "z"},     // latin small letter z with stroke
    {0x01B7, "Z"},     // latin capital letter ezh
    {0x01C4, "D\x8E"}, // latin capital letter dz with caron
    {0x01C5, "D\x9E"}, // latin capital letter d with small letter z with caron
    {0x01C6, "d\x9E"}, // latin small letter dz with caron
    {0x01C7, "LJ"},    // latin capital letter lj
    {0x01C8, "Lj"},    // latin capital letter l with small letter j
    {0x01C9, "lj"},    // latin small letter lj
    {0x01CA, "NJ"},    // latin capital letter nj
    {0x01CB, "Nj"},    // latin capital letter n with small letter j
    {0x01CC, "nj"},    // latin small letter nj
    {0x01CD, "A"},     // latin capital letter a with caron
    {0x01CE, "a"},     // latin small letter a with caron
    {0x01CF, "I"},     // latin capital letter i with caron
    {0x01D0, "i"},     // latin small letter i with caron
    {0x01D1, "O"},     // latin capital letter o with caron
    {0x01D2, "o"},     // latin small letter o with caron
    {0x01D3, "U"},     // latin capital letter u with caron
    {0x01D4, "u"},     // latin small letter u with caron
    {0x01D5, "\xDC"},  // latin capital letter u with diaeresis and macron
    {0x01D6, "\xFC"},  // latin small letter u with diaeresis and macron
    {0x01D7, "\xDC"},  // latin capital letter u with diaeresis and acute
    {0x01D8, "\xFC"},  // latin small letter u with diaeresis and acute
    {0x01D9, "\xDC"},  // latin capital letter u with diaeresis and caron
    {0x01DA, "\xFC"},  // latin small letter u with diaeresis and caron
    {0x01DB, "\xDC"},  // latin capital letter u with diaeresis and grave
    {0x01DC, "\xFC"},  // latin small letter u with diaeresis and grave
    {0x01DE, "\xC4"},  // latin capital letter a with diaeresis and macron
    {0x01DF, "\xE4"},  // latin small letter a with diaeresis and macron
    {0x01E0, "A"},     // latin capital letter a with dot above and macron
    {0x01E1, "a"},     // latin small letter a with dot above and macron
    {0x01E2, "\xC6"},  // latin capital letter ae with macron
    {0x01E3, "\xE6"},  // latin small letter ae with macron
    {0x01E4, "G"},     // latin capital letter g with stroke
    {0x01E5, "g"},     // latin small letter g with stroke
    {0x01E6, "G"},     // latin capital letter g with caron
    {0x01E7, "g"},     // latin small letter g with caron
    {0x01E8, "K"},     // latin capital letter k with caron
    {0x01E9, "k"},     // latin small letter k with caron
    {0x01EA, "O"},     // latin capital letter o with ogonek
    {0x01EB, "o"},     // latin small letter o with ogonek
    {0x01EC, "O"},     // latin capital letter o with ogonek and macron
    {0x01ED, "o"},     // latin small letter o with ogonek and macron
    {0x01F0, "j"},     // latin small letter j with caron
    {0x01F1, "DZ"},    // latin capital letter dz
    {0x01F2, "Dz"},    // latin capital letter d with small letter z
    {0x01F3, "dz"},    // latin small letter dz
    {0x01F4, "G"},     // latin capital letter g with acute
    {0x01F5, "g"},     // latin small letter g with acute
    {0x01F8, "N"},     // latin capital letter n with grave
    {0x01F9, "n"},     // latin small letter n with grave
    {0x01FA, "\xC5"},  // latin capital letter a with ring above and acute
    {0x01FB, "\xE5"},  // latin small letter a with ring above and acute
    {0x01FC, "\xC6"},  // latin capital letter ae with acute
    {0x01FD, "\xE6"},  // latin small letter ae with acute
    {0x01FE, "\xD8"},  // latin capital letter o with stroke and acute
    {0x01FF, "\xF8"},  // latin small letter o with stroke and acute
    {0x0200, "A"},     // latin capital letter a with double grave
    {0x0201, "a"},     // latin small letter a with double grave
    {0x0202, "A"},     // latin capital letter a with inverted breve
    {0x0203, "a"},     // latin small letter a with inverted breve
    {0x0204, "E"},     // latin capital letter e with double grave
    {0x0205, "e"},     // latin small letter e with double grave
    {0x0206, "E"},     // latin capital letter e with inverted breve
    {0x0207, "e"},     // latin small letter e with inverted breve
    {0x0208, "I"},     // latin capital letter i with double grave
    {0x0209, "i"},     // latin small letter i with double grave
    {0x020A, "I"},     // latin capital letter i with inverted breve
    {0x020B, "i"},     // latin small letter i with inverted breve
    {0x020C, "O"},     // latin capital letter o with double grave
    {0x020D, "o"},     // latin small letter o with double grave
    {0x020E, "O"},     // latin capital letter o with inverted breve
    {0x020F, "o"},     // latin small letter o with inverted breve
    {0x0210, "R"},     // latin capital letter r with double grave
    {0x0211, "r"},     // latin small letter r with double grave
    {0x0212, "R"},     // latin capital letter r with inverted breve
    {0x0213, "r"},     // latin small letter r with inverted breve
    {0x0214, "U"},     // latin capital letter u with double grave
    {0x0215, "u"},     // latin small letter u with double grave
    {0x0216, "U"},     // latin capital letter u with inverted breve
    {0x0217, "u"},     // latin small letter u with inverted breve
    {0x0218, "S"},     // latin capital letter s with comma below
    {0x0219, "s"},     // latin small letter s with comma below
    {0x021A, "T"},     // latin capital letter t with comma below
    {0x021B, "t"},     // latin small letter t with comma below
    {0x021E, "H"},     // latin capital letter h with caron
    {0x021F, "h"},     // latin small letter h with caron
    {0x0226, "A"},     // latin capital letter a with dot above
    {0x0227, "a"},     // latin small letter a with dot above
    {0x0228, "E"},     // latin capital letter e with cedilla
    {0x0229, "e"},     // latin small letter e with cedilla
    {0x022A, "\xD6"},  // latin capital letter o with diaeresis and macron
    {0x022B, "\xF6"},  // latin small letter o with diaeresis and macron
    {0x022C, "\xD5"},  // latin capital letter o with tilde and macron
    {0x022D, "\xF5"},  // latin small letter o with tilde and macron
    {0x022E, "O"},     // latin capital letter o with dot above
    {0x022F, "o"},     // latin small letter o with dot above
    {0x0230, "O"},     // latin capital letter o with dot above and macron
    {0x0231, "o"},     // latin small letter o with dot above and macron
    {0x0232, "Y"},     // latin capital letter y with macron
    {0x0233, "y"},     // latin small letter y with macron
    {0x0237, "j"},     // latin small letter dotless j
    {0x0238, "db"},    // latin small letter db digraph
    {0x0239, "qp"},    // latin small letter qp digraph
    {0x023A, "A"},     // latin capital letter a with stroke
    {0x023B, "C"},     // latin capital letter c with stroke
    {0x023C, "c"},     // latin small letter c with stroke
    {0x023D, "L"},     // latin capital letter l with bar
    {0x023E, "T"},     // latin capital letter t with diagonal stroke
    {0x023F, "s"},     // latin small letter s with swash tail
    {0x0240, "z"},     // latin small letter z with swash tail
    {0x0243, "B"},     // latin capital letter b with stroke
    {0x0244, "U"},     // latin capital letter u bar
    {0x0246, "E"},     // latin capital letter e with stroke
    {0x0247, "e"},     // latin small letter e with stroke
    {0x0248, "J"},     // latin capital letter j with stroke
    {0x0249, "j"},     // latin small letter j with stroke
    {0x024C, "R"},     // latin capital letter r with stroke
    {0x024D, "r"},     // latin small letter r with stroke
    {0x024E, "Y"},     // latin capital letter y with stroke
    {0x024F, "y"},     // latin small letter y with stroke
    {0x1E00, "A"},     // latin capital letter a with ring below
    {0x1E01, "a"},     // latin small letter a with ring below
    {0x1E02, "B"},     // latin capital letter b with dot above
    {0x1E03, "b"},     // latin small letter b with dot above
    {0x1E04, "B"},     // latin capital letter b with dot below
    {0x1E05, "b"},     // latin small letter b with dot below
    {0x1E06, "B"},     // latin capital letter b with line below
    {0x1E07, "b"},     // latin small letter b with line below
    {0x1E08, "\xC7"},  // latin capital letter c with cedilla and acute
    {0x1E09, "\xE7"},  // latin small letter c with cedilla and acute
    {0x1E0A, "D"},     // latin capital letter d with dot above
    {0x1E0B, "d"},     // latin small letter d with dot above
    {0x1E0C, "D"},     // latin capital letter d with dot below
    {0x1E0D, "d"},     // latin small letter d with dot below
    {0x1E0E, "D"},     // latin capital letter d with line below
    {0x1E0F, "d"},     // latin small letter d with line below
    {0x1E10, "D"},     // latin capital letter d with cedilla
    {0x1E11, "d"},     // latin small letter d with cedilla
    {0x1E12, "D"},     // latin capital letter d with circumflex below
    {0x1E13, "d"},     // latin small letter d with circumflex below
    {0x1E14, "\xC8"},  // latin capital letter e with macron and grave
    {0x1E15, "\xE8"},  // latin small letter e with macron and grave
    {0x1E16, "\xC9"},  // latin capital letter e with macron and acute
    {0x1E17, "\xE9"},  // latin small letter e with macron and acute
    {0x1E18, "E"},     // latin capital letter e with circumflex below
    {0x1E19, "e"},     // latin small letter e with circumflex below
    {0x1E1A, "E"},     // latin capital letter e with tilde below
    {0x1E1B, "e"},     // latin small letter e with tilde below
    {0x1E1C, "E"},     // latin capital letter e with cedilla and breve
    {0x1E1D, "e"},     // latin small letter e with cedilla and breve
    {0x1E1E, "F"},     // latin capital letter f with dot above
    {0x1E1F, "f"},     // latin small letter f with dot above
    {0x1E20, "G"},     // latin capital letter g with macron
    {0x1E21, "g"},     // latin small letter g with macron
    {0x1E22, "H"},     // latin capital letter h with dot above
    {0x1E23, "h"},     // latin small letter h with dot above
    {0x1E24, "H"},     // latin capital letter h with dot below
    {0x1E25, "h"},     // latin small letter h with dot below
    {0x1E26, "H"},     // latin capital letter h with diaeresis
    {0x1E27, "h"},     // latin small letter h with diaeresis
    {0x1E28, "H"},     // latin capital letter h with cedilla
    {0x1E29, "h"},     // latin small letter h with cedilla
    {0x1E2A, "H"},     // latin capital letter h with breve below
    {0x1E2B, "h"},     // latin small letter h with breve below
    {0x1E2C, "I"},     // latin capital letter i with tilde below
    {0x1E2D, "i"},     // latin small letter i with tilde below
    {0x1E2E, "\xCF"},  // latin capital letter i with diaeresis and acute
    {0x1E2F, "\xEF"},  // latin small letter i with diaeresis and acute
    {0x1E30, "K"},     // latin capital letter k with acute
    {0x1E31, "k"},     // latin small letter k with acute
    {0x1E32, "K"},     // latin capital letter k with dot below
    {0x1E33, "k"},     // latin small letter k with dot below
    {0x1E34, "K"},     // latin capital letter k with line below
    {0x1E35, "k"},     // latin small letter k with line below
    {0x1E36, "L"},     // latin capital letter l with dot below
    {0x1E37, "l"},     // latin small letter l with dot below
    {0x1E38, "L"},     // latin capital letter l with dot below and macron
    {0x1E39, "l"},     // latin small letter l with dot below and macron
    {0x1E3A, "L"},     // latin capital letter l with line below
    {0x1E3B, "l"},     // latin small letter l with line below
    {0x1E3C, "L"},     // latin capital letter l with circumflex below
    {0x1E3D, "l"},     // latin small letter l with circumflex below
    {0x1E3E, "M"},     // latin capital letter m with acute
    {0x1E3F, "m"},     // latin small letter m with acute
    {0x1E40, "M"},     // latin capital letter m with dot above
    {0x1E41, "m"},     // latin small letter m with dot above
    {0x1E42, "M"},     // latin capital letter m with dot below
    {0x1E43, "m"},     // latin small letter m with dot below
    {0x1E44, "N"},     // latin capital letter n with dot above
    {0x1E45, "n"},     // latin small letter n with dot above
    {0x1E46, "N"},     // latin capital letter n with dot below
    {0x1E47, "n"},     // latin small letter n with dot below
    {0x1E48, "N"},     // latin capital letter n with line below
    {0x1E49, "n"},     // latin small letter n with line below
    {0x1E4A, "N"},     // latin capital letter n with circumflex below
    {0x1E4B, "n"},     // latin small letter n with circumflex below
    {0x1E4C, "\xD5"},  // latin capital letter o with tilde and acute
    {0x1E4D, "\xF5"},  // latin small letter o with tilde and acute
    {0x1E4E, "\xD5"},  // latin capital letter o with tilde and diaeresis
    {0x1E4F, "\xF5"},  // latin small letter o with tilde and diaeresis
    {0x1E50, "\xD2"},  // latin capital letter o with macron and grave
    {0x1E51, "\xF2"},  // latin small letter o with macron and grave
    {0x1E52, "\xD3"},  // latin capital letter o with macron and acute
    {0x1E53, "\xF3"},  // latin small letter o with macron and acute
    {0x1E54, "P"},     // latin capital letter p with acute
    {0x1E55, "p"},     // latin small letter p with acute
    {0x1E56, "P"},     // latin capital letter p with dot above
    {0x1E57, "p"},     // latin small letter p with dot above
    {0x1E58, "R"},     // latin capital letter r with dot above
    {0x1E59, "r"},     // latin small letter r with dot above
    {0x1E5A, "R"},     // latin capital letter r with dot below
    {0x1E5B, "r"},     // latin small letter r with dot below
    {0x1E5C, "R"},     // latin capital letter r with dot below and macron
    {0x1E5D, "r"},     // latin small letter r with dot below and macron
    {0x1E5E, "R"},     // latin capital letter r with line below
    {0x1E5F, "r"},     // latin small letter r with line below
    {0x1E60, "S"},     // latin capital letter s with dot above
    {0x1E61, "s"},     // latin small letter s with dot above
    {0x1E62, "S"},     // latin capital letter s with dot below
    {0x1E63, "s"},     // latin small letter s with dot below
    {0x1E64, "S"},     // latin capital letter s with acute and dot above
    {0x1E65, "s"},     // latin small letter s with acute and dot above
    {0x1E66, "\x8A"},  // latin capital letter s with caron and dot above
    {0x1E67, "\x9A"},  // latin small letter s with caron and dot above
    {0x1E68, "S"},     // latin capital letter s with dot below and dot above
    {0x1E69, "s"},     // latin small letter s with dot below and dot above
    {0x1E6A, "T"},     // latin capital letter t with dot above
    {0x1E6B, "t"},     // latin small letter t with dot above
    {0x1E6C, "T"},     // latin capital letter t with dot below
    {0x1E6D, "t"},     // latin small letter t with dot below
    {0x1E6E, "T"},     // latin capital letter t with line below
    {0x1E6F, "t"},     // latin small letter t with line below
    {0x1E70, "T"},     // latin capital letter t with circumflex below
    {0x1E71, "t"},     // latin small letter t with circumflex below
    {0x1E72, "U"},     // latin capital letter u with diaeresis below
    {0x1E73, "u"},     // latin small letter u with diaeresis below
    {0x1E74, "U"},     // latin capital letter u with tilde below
    {0x1E75, "u"},     // latin small letter u with tilde below
    {0x1E76, "U"},     // latin capital letter u with circumflex below
    {0x1E77, "u"},     // latin small letter u with circumflex below
    {0x1E78, "\xDA"},  // latin capital letter u with tilde and acute
    {0x1E79, "\xFA"},  // latin small letter u with tilde and acute
    {0x1E7A, "\xDC"},  // latin capital letter u with macron and diaeresis
    {0x1E7B, "\xFC"},  // latin small letter u with macron and diaeresis
    {0x1E7C, "V"},     // latin capital letter v with tilde
    {0x1E7D, "v"},     // latin small letter v with tilde
    {0x1E7E, "V"},     // latin capital letter v with dot below
    {0x1E7F, "v"},     // latin small letter v with dot below
    {0x1E80, "W"},     // latin capital letter w with grave
    {0x1E81, "w"},     // latin small letter w with grave
    {0x1E82, "W"},     // latin capital letter w with acute
    {0x1E83, "w"},     // latin small letter w with acute
    {0x1E84, "W"},     // latin capital letter w with diaeresis
    {0x1E85, "w"},     // latin small letter w with diaeresis
    {0x1E86, "W"},     // latin capital letter w with dot above
    {0x1E87, "w"},     // latin small letter w with dot above
    {0x1E88, "W"},     // latin capital letter w with dot below
    {0x1E89, "w"},     // latin small letter w with dot below
    {0x1E8A, "X"},     // latin capital letter x with dot above
    {0x1E8B, "x"},     // latin small letter x with dot above
    {0x1E8C, "X"},     // latin capital letter x with diaeresis
    {0x1E8D, "x"},     // latin small letter x with diaeresis
    {0x1E8E, "Y"},     // latin capital letter y with dot above
    {0x1E8F, "y"},     // latin small letter y with dot above
    {0x1E90, "Z"},     // latin capital letter z with circumflex
    {0x1E91, "z"},     // latin small letter z with circumflex
    {0x1E92, "Z"},     // latin capital letter z with dot below
    {0x1E93, "z"},     // latin small letter z with dot below
    {0x1E94, "Z"},     // latin capital letter z with line below
    {0x1E95, "z"},     // latin small letter z with line below
    {0x1E96, "h"},     // latin small letter h with line below
    {0x1E97, "t"},     // latin small letter t with diaeresis
    {0x1E98, "w"},     // latin small letter w with ring above
    {0x1E99, "y"},     // latin small letter y with ring above
    {0x1E9B, "s"},     // latin small letter long s with dot above
    {0x1EA0, "A"},     // latin capital letter a with dot below
    {0x1EA1, "a"},     // latin small letter a with dot below
    {0x1EA2, "A"},     // latin capital letter a with hook above
    {0x1EA3, "a"},     // latin small letter a with hook above
    {0x1EA4, "\xC2"},  // latin capital letter a with circumflex and acute
    {0x1EA5, "\xE2"},  // latin small letter a with circumflex and acute
    {0x1EA6, "\xC2"},  // latin capital letter a with circumflex and grave
    {0x1EA7, "\xE2"},  // latin small letter a with circumflex and grave
    {0x1EA8, "\xC2"},  // latin capital letter a with circumflex and hook above
    {0x1EA9, "\xE2"},  // latin small letter a with circumflex and hook above
    {0x1EAA, "\xC2"},  // latin capital letter a with circumflex and tilde
    {0x1EAB, "\xE2"},  // latin small letter a with circumflex and tilde
    {0x1EAC, "\xC2"},  // latin capital letter a with circumflex and dot below
    {0x1EAD, "\xE2"},  // latin small letter a with circumflex and dot below
    {0x1EAE, "\xC1"},  // latin capital letter a with breve and acute
    {0x1EAF, "\xE1"},  // latin small letter a with breve and acute
    {0x1EB0, "\xC0"},  // latin capital letter a with breve and grave
    {0x1EB1, "\xE0"},  // latin small letter a with breve and grave
    {0x1EB2, "A"},     // latin capital letter a with breve and hook above
    {0x1EB3, "a"},     // latin small letter a with breve and hook above
    {0x1EB4, "\xC3"},  // latin capital letter a with breve and tilde
    {0x1EB5, "\xE3"},  // latin small letter a with breve and tilde
    {0x1EB6, "A"},     // latin capital letter a with breve and dot below
    {0x1EB7, "a"},     // latin small letter a with breve and dot below
    {0x1EB8, "E"},     // latin capital letter e with dot below
    {0x1EB9, "e"},     // latin small letter e with dot below
    {0x1EBA, "E"},     // latin capital letter e with hook above
    {0x1EBB, "e"},     // latin small letter e with hook above
    {0x1EBC, "E"},     // latin capital letter e with tilde
    {0x1EBD, "e"},     // latin small letter e with tilde
    {0x1EBE, "\xCA"},  // latin capital letter e with circumflex and acute
    {0x1EBF, "\xEA"},  // latin small letter e with circumflex and acute
    {0x1EC0, "\xCA"},  // latin capital letter e with circumflex and grave
    {0x1EC1, "\xEA"},  // latin small letter e with circumflex and grave
    {0x1EC2, "\xCA"},  // latin capital letter e with circumflex and hook above
    {0x1EC3, "\xEA"},  // latin small letter e with circumflex and hook above
    {0x1EC4, "\xCA"},  // latin capital letter e with circumflex and tilde
    {0x1EC5, "\xEA"},  // latin small letter e with circumflex and tilde
    {0x1EC6, "\xCA"},  // latin capital letter e with circumflex and dot below
    {0x1EC7, "\xEA"},  // latin small letter e with circumflex and dot below
    {0x1EC8, "I"},     // latin capital letter i with hook above
    {0x1EC9, "i"},     // latin small letter i with hook above
    {0x1ECA, "I"},     // latin capital letter i with dot below
    {0x1ECB, "i"},     // latin small letter i with dot below
    {0x1ECC, "O"},     // latin capital letter o with dot below
    {0x1ECD, "o"},     // latin small letter o with dot below
    {0x1ECE, "O"},     // latin capital letter o with hook above
    {0x1ECF, "o"},     // latin small letter o with hook above
    {0x1ED0, "\xD4"},  // latin capital letter o with circumflex and acute
    {0x1ED1, "\xF4"},  // latin small letter o with circumflex and acute
    {0x1ED2, "\xD4"},  // latin capital letter o with circumflex and grave
    {0x1ED3, "\xF4"},  // latin small letter o with circumflex and grave
    {0x1ED4, "\xD4"},  // latin capital letter o with circumflex and hook above
    {0x1ED5, "\xF4"},  // latin small letter o with circumflex and hook above
    {0x1ED6, "\xD4"},  // latin capital letter o with circumflex and tilde
    {0x1ED7, "\xF4"},  // latin small letter o with circumflex and tilde
    {0x1ED8, "\xD4"},  // latin capital letter o with circumflex and dot below
    {0x1ED9, "\xF4"},  // latin small letter o with circumflex and dot below
    {0x1EDA, "\xD3"},  // latin capital letter o with horn and acute
    {0x1EDB, "\xF3"},  // latin small letter o with horn and acute
    {0x1EDC, "\xD2"},  // latin capital letter o with horn and grave
    {0x1EDD, "\xF2"},  // latin small letter o with horn and grave
    {0x1EDE, "O"},     // latin capital letter o with horn and hook above
    {0x1EDF, "o"},     // latin small letter o with horn and hook above
    {0x1EE0, "\xD5"},  // latin capital letter o with horn and tilde
    {0x1EE1, "\xF5"},  // latin small letter o with horn and tilde
    {0x1EE2, "O"},     // latin capital letter o with horn and dot below
    {0x1EE3, "o"},     // latin small letter o with horn and dot below
    {0x1EE4, "U"},     // latin capital letter u with dot below
    {0x1EE5, "u"},     // latin small letter u with dot below
    {0x1EE6, "U"},     // latin capital letter u with hook above
    {0x1EE7, "u"},     // latin small letter u with hook above
    {0x1EE8, "\xDA"},  // latin capital letter u with horn and acute
    {0x1EE9, "\xFA"},  // latin small letter u with horn and acute
    {0x1EEA, "\xD9"},  // latin capital letter u with horn and grave
    {0x1EEB, "\xF9"},  // latin small letter u with horn and grave
    {0x1EEC, "U"},     // latin capital letter u with horn and hook above
    {0x1EED, "u"},     // latin small letter u with horn and hook above
    {0x1EEE, "U"},     // latin capital letter u with horn and tilde
    {0x1EEF, "u"},     // latin small letter u with horn and tilde
    {0x1EF0, "U"},     // latin capital letter u with horn and dot below
    {0x1EF1, "u"},     // latin small letter u with horn and dot below
    {0x1EF2, "Y"},     // latin capital letter y with grave
    {0x1EF3, "y"},     // latin small letter y with grave
    {0x1EF4, "Y"},     // latin capital letter y with dot below
    {0x1EF5, "y"},     // latin small letter y with dot below
    {0x1EF6, "Y"},     // latin capital letter y with hook above
    {0x1EF7, "y"},     // latin small letter y with hook above
    {0x1EF8, "Y"},     // latin capital letter y with tilde
    {0x1EF9, "y"},     // latin small letter y with tilde
    {0x2000, " "},     // en quad
    {0x2001, " "},     // em quad
    {0x2002, " "},     // en space
    {0x2003, " "},     // em space
    {0x2004, " "},     // three-per-em space
    {0x2005, " "},     // four-per-em space
    {0x2006, " "},     // six-per-em space
    {0x2007, " "},     // figure space
    {0x2008, " "},     // punctuation space
    {0x2009, " "},     // thin space
    {0x200A, " "},     // hair space
    {0x200B, ""},      // zero width space
    {0x200C, ""},      // zero width non-joiner
    {0x200D, ""},      // zero width joiner
    {0x200E, ""},      // left-to-right mark
    {0x200F, ""},      // right-to-left mark
    {0x2010, "-"},     // hyphen
    {0x2011, "-"},     // non-breaking hyphen
    {0x2012, "-"},     // figure dash
    {0x2015, "-"},     // horizontal bar
    {0x201B, "'"},     // single high-reversed-9 quotation mark
    {0x201F, "\x22"},  // double high-reversed-9 quotation mark
    {0x2024, "."},     // one dot leader
    {0x2025, ".."},    // two dot leader
    {0x2027, "-"},     // hyphenation point
    {0x202F, " "},     // narrow no-break space
    {0x2032, "'"},     // prime
    {0x2033, "\x22"},  // double prime
    {0x203C, "!!"},    // double exclamation mark
    {0x2043, "-"},     // hyphen bullet
    {0x2044, "/"},     // fraction slash
    {0x205F, " "},     // medium mathematical space
    {0x2060, ""},      // word joiner
    {0x2212, "-"},     // minus sign
    {0x2215, "/"},     // division slash
    {0x3000, " "},     // ideographic space
    {0xFB00, "ff"},    // latin small ligature ff
    {0xFB01, "fi"},    // latin small ligature fi
    {0xFB02, "fl"},    // latin small ligature fl
    {0xFB03, "ffi"},   // latin small ligature ffi
    {0xFB04, "ffl"},   // latin small ligature ffl
    {0xFB05, "st"},    // latin small ligature long s t
    {0xFB06, "st"},    // latin small ligature st
    {0xFEFF, ""},      // zero width no-break space
};

struct SComposition
{
    char base;
    char16_t mark;
    unsigned char letter; // in Windows-1252
};

// A letter followed by a combining mark, where Windows-1252 has the two as one letter.
constexpr SComposition kCompositions[] = {
    {'A', 0x0300, 0xC0}, // latin capital letter a with grave
    {'A', 0x0301, 0xC1}, // latin capital letter a with acute
    {'A', 0x0302, 0xC2}, // latin capital letter a with circumflex
    {'A', 0x0303, 0xC3}, // latin capital letter a with tilde
    {'A', 0x0308, 0xC4}, // latin capital letter a with diaeresis
    {'A', 0x030A, 0xC5}, // latin capital letter a with ring above
    {'A', 0x0340, 0xC0}, // latin capital letter a with grave
    {'A', 0x0341, 0xC1}, // latin capital letter a with acute
    {'C', 0x0327, 0xC7}, // latin capital letter c with cedilla
    {'E', 0x0300, 0xC8}, // latin capital letter e with grave
    {'E', 0x0301, 0xC9}, // latin capital letter e with acute
    {'E', 0x0302, 0xCA}, // latin capital letter e with circumflex
    {'E', 0x0308, 0xCB}, // latin capital letter e with diaeresis
    {'E', 0x0340, 0xC8}, // latin capital letter e with grave
    {'E', 0x0341, 0xC9}, // latin capital letter e with acute
    {'I', 0x0300, 0xCC}, // latin capital letter i with grave
    {'I', 0x0301, 0xCD}, // latin capital letter i with acute
    {'I', 0x0302, 0xCE}, // latin capital letter i with circumflex
    {'I', 0x0308, 0xCF}, // latin capital letter i with diaeresis
    {'I', 0x0340, 0xCC}, // latin capital letter i with grave
    {'I', 0x0341, 0xCD}, // latin capital letter i with acute
    {'N', 0x0303, 0xD1}, // latin capital letter n with tilde
    {'O', 0x0300, 0xD2}, // latin capital letter o with grave
    {'O', 0x0301, 0xD3}, // latin capital letter o with acute
    {'O', 0x0302, 0xD4}, // latin capital letter o with circumflex
    {'O', 0x0303, 0xD5}, // latin capital letter o with tilde
    {'O', 0x0308, 0xD6}, // latin capital letter o with diaeresis
    {'O', 0x0340, 0xD2}, // latin capital letter o with grave
    {'O', 0x0341, 0xD3}, // latin capital letter o with acute
    {'S', 0x030C, 0x8A}, // latin capital letter s with caron
    {'U', 0x0300, 0xD9}, // latin capital letter u with grave
    {'U', 0x0301, 0xDA}, // latin capital letter u with acute
    {'U', 0x0302, 0xDB}, // latin capital letter u with circumflex
    {'U', 0x0308, 0xDC}, // latin capital letter u with diaeresis
    {'U', 0x0340, 0xD9}, // latin capital letter u with grave
    {'U', 0x0341, 0xDA}, // latin capital letter u with acute
    {'Y', 0x0301, 0xDD}, // latin capital letter y with acute
    {'Y', 0x0308, 0x9F}, // latin capital letter y with diaeresis
    {'Y', 0x0341, 0xDD}, // latin capital letter y with acute
    {'Z', 0x030C, 0x8E}, // latin capital letter z with caron
    {'a', 0x0300, 0xE0}, // latin small letter a with grave
    {'a', 0x0301, 0xE1}, // latin small letter a with acute
    {'a', 0x0302, 0xE2}, // latin small letter a with circumflex
    {'a', 0x0303, 0xE3}, // latin small letter a with tilde
    {'a', 0x0308, 0xE4}, // latin small letter a with diaeresis
    {'a', 0x030A, 0xE5}, // latin small letter a with ring above
    {'a', 0x0340, 0xE0}, // latin small letter a with grave
    {'a', 0x0341, 0xE1}, // latin small letter a with acute
    {'c', 0x0327, 0xE7}, // latin small letter c with cedilla
    {'e', 0x0300, 0xE8}, // latin small letter e with grave
    {'e', 0x0301, 0xE9}, // latin small letter e with acute
    {'e', 0x0302, 0xEA}, // latin small letter e with circumflex
    {'e', 0x0308, 0xEB}, // latin small letter e with diaeresis
    {'e', 0x0340, 0xE8}, // latin small letter e with grave
    {'e', 0x0341, 0xE9}, // latin small letter e with acute
    {'i', 0x0300, 0xEC}, // latin small letter i with grave
    {'i', 0x0301, 0xED}, // latin small letter i with acute
    {'i', 0x0302, 0xEE}, // latin small letter i with circumflex
    {'i', 0x0308, 0xEF}, // latin small letter i with diaeresis
    {'i', 0x0340, 0xEC}, // latin small letter i with grave
    {'i', 0x0341, 0xED}, // latin small letter i with acute
    {'n', 0x0303, 0xF1}, // latin small letter n with tilde
    {'o', 0x0300, 0xF2}, // latin small letter o with grave
    {'o', 0x0301, 0xF3}, // latin small letter o with acute
    {'o', 0x0302, 0xF4}, // latin small letter o with circumflex
    {'o', 0x0303, 0xF5}, // latin small letter o with tilde
    {'o', 0x0308, 0xF6}, // latin small letter o with diaeresis
    {'o', 0x0340, 0xF2}, // latin small letter o with grave
    {'o', 0x0341, 0xF3}, // latin small letter o with acute
    {'s', 0x030C, 0x9A}, // latin small letter s with caron
    {'u', 0x0300, 0xF9}, // latin small letter u with grave
    {'u', 0x0301, 0xFA}, // latin small letter u with acute
    {'u', 0x0302, 0xFB}, // latin small letter u with circumflex
    {'u', 0x0308, 0xFC}, // latin small letter u with diaeresis
    {'u', 0x0340, 0xF9}, // latin small letter u with grave
    {'u', 0x0341, 0xFA}, // latin small letter u with acute
    {'y', 0x0301, 0xFD}, // latin small letter y with acute
    {'y', 0x0308, 0xFF}, // latin small letter y with diaeresis
    {'y', 0x0341, 0xFD}, // latin small letter y with acute
    {'z', 0x030C, 0x9E}, // latin small letter z with caron
};

constexpr char32_t kFirstCombiningMark = 0x0300;
constexpr char32_t kLastCombiningMark = 0x036F;
constexpr char32_t kMalformed = 0xFFFD;

bool IsCombiningMark(char32_t u)
{
    return u >= kFirstCombiningMark && u <= kLastCombiningMark;
}

// Writes one character of the text into `out`, counting in `fit` what did not go across as it was.
class CPlainWriter
{
public:
    CPlainWriter(std::string& out, char replacement) : m_out(out), m_replacement(replacement) {}

    void Write(char32_t u)
    {
        unsigned char c;
        if (u != kMalformed && UnicodeToCp1252(u, &c)) {
            m_out += char(c);
            m_bAfterCharacter = true;
        } else if (IsCombiningMark(u)) {
            // A mark that cannot join goes, and a later one may still join the letter (e, a dot below
            // and a circumflex as ê); once one has joined, no second one joins the letter it made.
            if (m_bAfterCharacter && JoinLastCharacter(u))
                m_bAfterCharacter = false;
            else
                ++m_fit.nPlain;
        } else if (std::string plain; u != kMalformed && PlainFormOf(u, &plain)) {
            m_out += plain;
            ++m_fit.nPlain;
            m_bAfterCharacter = !plain.empty();
        } else {
            m_out += m_replacement;
            ++m_fit.nLost;
            m_bAfterCharacter = false;
        }
    }

    void AddFitTo(CLetterFit* fit) const
    {
        if (!fit) return;
        fit->nPlain += m_fit.nPlain;
        fit->nLost += m_fit.nLost;
    }

private:
    bool JoinLastCharacter(char32_t mark)
    {
        const char base = m_out.back();
        for (const SComposition& composition : kCompositions) {
            if (composition.base == base && composition.mark == mark) {
                m_out.back() = char(composition.letter);
                return true;
            }
        }
        return false;
    }

    std::string& m_out;
    CLetterFit m_fit;
    char m_replacement;
    bool m_bAfterCharacter = false;
};

} // namespace

bool PlainFormOf(char32_t u, std::string* plain)
{
    const auto* end = std::end(kPlainForms);
    const auto* found =
        std::lower_bound(std::begin(kPlainForms), end, u,
                         [](const SPlainForm& form, char32_t code) { return form.code < code; });
    if (found == end || found->code != u) return false;
    *plain = found->plain;
    return true;
}

std::string Utf8ToCp1252Plain(std::string_view text, CLetterFit* fit, char replacement)
{
    std::string out;
    out.reserve(text.size());
    CPlainWriter writer(out, replacement);
    for (size_t i = 0; i < text.size();)
        writer.Write(DecodeUtf8(text, i));
    writer.AddFitTo(fit);
    return out;
}

std::string Utf16ToCp1252Plain(std::u16string_view text, CLetterFit* fit, char replacement)
{
    std::string out;
    out.reserve(text.size());
    CPlainWriter writer(out, replacement);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = kMalformed;
        }
        writer.Write(u);
    }
    writer.AddFitTo(fit);
    return out;
}
