#pragma once
// The lines of a laid-out text and their runs: pieces of one font, or one inline item, measured in
// layout units. While a line is open it keeps its characters, and the run at its end stays pending,
// because the next word may continue it; closing the line drops its trailing blanks and makes the last
// run.

#include "forms/render/InlineItems.h"
#include "forms/render/TextMeasurer.h"
#include "platform/base/String.h"

#include <vector>

struct CTextRun
{
    int ascent = 0;
    int descent = 0;
    int width = 0;
    int font = 0;
    int leftOverhang = 0;
    int rightOverhang = 0;
    CString text; // the characters as drawn; "!" for an item
    int item = -1;
};

// How an open line measures: its width and the height of its pending run, with the ink overhangs.
struct CLineMeasure
{
    int width = 0;
    int height = 0;
    int leftOverhang = 0;
    int rightOverhang = 0;
};

// What measuring a line needs beyond the fonts: the items and the tab settings of the text.
struct CLineContext
{
    CTextMeasurer& measurer;
    std::vector<CInlineItem>& items;
    int tabInterval;
    const std::vector<int>& tabStops;
};

class CTextLine
{
public:
    CTextLine(int top, int firstRunOffset);

    // Characters with their fonts and items (kNoInlineItem for text), as one word.
    void Append(LPCTSTR text, const int* fonts, const int* items, int count);
    // Takes back what the last Append added.
    void UndoLastAppend();
    CLineMeasure Measure(CLineContext& context);
    // Drops the trailing blanks, makes the last run and sets the bottom; the line's width and height.
    CLineMeasure Close(CLineContext& context);
    bool IsEmpty() const { return m_text.IsEmpty(); }
    // Where the text after the line's last tab starts, from the line's left; -1 without a measured tab.
    int GetLastTabEnd(const CLineContext& context) const;

    // The ink left of the line's start and right of its end, never below 0.
    int LeftOverhang() const;
    int RightOverhang() const;

    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_firstRunOffset = 0;
    int m_maxAscent = -1;
    int m_maxDescent = -1;
    std::vector<CTextRun> m_runs;

private:
    // The run that starts at `first`; its length. A text run reaching the end of an open line is left
    // unmeasured when it may be pending.
    int MakeRun(CLineContext& context, int first, CTextRun& run, bool mayBePending) const;
    void DropRunsPast(int length);

    // The pending text run as last measured, so that a word that continues it measures only itself.
    struct PendingMeasure
    {
        int first = -1;
        int length = 0;
        CTextExtent extent;
    };
    // The run from `first` to the end of the line text; never an item.
    void MeasurePending(CLineContext& context, int first, CTextRun& run);

    PendingMeasure m_pending;
    CString m_text;
    std::vector<int> m_fonts;
    std::vector<int> m_items;
    int m_measured = 0;
    int m_markLength = 0;
    size_t m_markRuns = 0;
    bool m_closed = false;
};

// The least room a tab leaves after the text before it, half an average character of the tab's font.
int MinimumTabGap(int averageCharWidth);

// The markup's stand-ins as drawn: "_" a blank, the codes 1 and 2 "_" and ",".
CString MapMarkupCharacters(const CString& text);
