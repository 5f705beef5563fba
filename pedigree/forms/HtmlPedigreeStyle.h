#pragma once
// What an HTML pedigree page looks like: the title row, the subject's details row with its optional
// picture, and the ancestors' table (per-generation option sets and column widths of the generation
// table, fonts and colours of each part). Colours are Windows colour values, red in the low byte.

#include "pedigree/forms/GenerationTextTable.h"
#include "platform/base/String.h"

class CHtmlPedigreeStyle : public CGenerationTextTable2
{
public:
    CHtmlPedigreeStyle();

    // Three generations with their widths, light yellow cells, gold generation labels, navy text.
    void SetDefaults();
    // The widths of one to six generations; other numbers leave them.
    void SetDefaultWidths();
    // The column style for every generation, and the subject's details for the pedigree kind.
    void ApplyStyleCode(int columnStyle, int pedigreeKind);

    CString m_strUrlPrefix;
    BOOL m_bUseUrlPrefix = FALSE;

    DWORD m_titleBackground = 0xC0C0C0;
    DWORD m_titleTextColour = 0x8B0000;
    CString m_strTitleFace = "Verdana";
    int m_nTitleSize = 5; // HTML font sizes, 1 to 7
    BOOL m_bTitleBold = TRUE;
    BOOL m_bTitleItalic = FALSE;

    CStyleValue m_headingStyle; // the subject's details
    DWORD m_mainBackground = 0xE0FFFF;
    DWORD m_mainTextColour = 0x8B0000;
    CString m_strMainFace = "Verdana";
    int m_nMainSize = 4;
    BOOL m_bMainBold = FALSE;
    BOOL m_bMainItalic = FALSE;
    BOOL m_bShowPicture = FALSE;
    int m_nPictureField = 21; // one of the animal's picture fields
    int m_nPictureWidth = 200;
    int m_nPictureHeight = 160;

    DWORD m_ancestorTextColour = 0x8B0000;
    CString m_strAncestorFace = "Verdana";
    int m_nAncestorSize = 5;
    BOOL m_bAncestorBold = FALSE;
    BOOL m_bAncestorItalic = FALSE;
    BOOL m_bReduceFontSize = TRUE; // a size smaller each generation further out
    int m_nAncestorPictureWidth = 100;
    int m_nAncestorPictureHeight = 80;
    BOOL m_bAnimalTitleHighlighting = TRUE;
};

// The font size of generation `generation` (0 the parents): the ancestors' size, less the generation
// when reduced, never below 1.
int GetHtmlAncestorFontSize(const CHtmlPedigreeStyle& style, int generation);
