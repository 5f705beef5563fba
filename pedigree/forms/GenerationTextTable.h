#pragma once
// What a pedigree form shows of each generation of ancestors (an option set per generation) and
// how wide each generation's column is, with the colours shared by the coloured pedigrees.

#include "platform/base/Types.h"
#include "values/FixedDecimal.h"
#include "values/StyleValue.h"

class CGenerationTextTable
{
public:
    static constexpr int kMaxGenerations = 32;

    CGenerationTextTable();
    virtual ~CGenerationTextTable() = default;
    CGenerationTextTable(const CGenerationTextTable&) = default;
    CGenerationTextTable& operator=(const CGenerationTextTable&) = default;

    // Four generations in the default column style, every width zero.
    void ResetGenerations();
    // The default option set of the column style for every generation in use.
    void ApplyToColumns(int columnStyle);
    // Entries beyond the generations in use take part.
    BOOL IsEqual(const CGenerationTextTable& other) const;
    // A packed list: "d", the number of generations, each generation's width and option set, the
    // total width.
    CString WriteText() const;
    // Also the older "a" (32 option bits), "b" (64) and "c" (four words) forms. FALSE on any fault,
    // keeping what was read after the reset.
    BOOL ReadText(LPCTSTR text);

    int m_nGenerations = 4;
    CStyleValue m_styles[kMaxGenerations]; // entry i for generation i + 1: 0 the parents
    CFixedDecimal m_totalWidth;
    CFixedDecimal m_widths[kMaxGenerations]; // percentages
};

class CGenerationTextTable2 : public CGenerationTextTable
{
public:
    static constexpr DWORD kAutomaticColour = 0xFF000000;

    CGenerationTextTable2();

    void SetColourDefaults();
    BOOL IsEqual(const CGenerationTextTable2& other) const;
    // A packed list of nine: "b", the table's text, the labels switch, the labels' background, the
    // gender-coded switch, the male, female and ancestor backgrounds and the labels' text colour.
    CString WriteText() const;
    // Also the older "a" list of eight, without the labels' text colour.
    BOOL ReadText(LPCTSTR text);

    int m_nGenderCoded = 0;
    DWORD m_maleBackground = 0xC09E7D;
    DWORD m_femaleBackground = 0xCBC0FF;
    DWORD m_ancestorBackground = kAutomaticColour;
    int m_nGenerationLabels = 1;
    DWORD m_labelBackground = kAutomaticColour;
    DWORD m_labelTextColour = kAutomaticColour;
};
