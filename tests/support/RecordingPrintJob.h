#pragma once
// A print job that records what a body prints instead of printing it: the lines drawn with their
// pages, places and clips, the band texts, the progress texts, file-name suffixes and header titles.
// Every area is a page. It measures on the
// reference printer (600 dpi A4, nothing drawn); a page holds `pageLines` lines of the body's font.

#include "platform/gui/ReferencePrinter.h"
#include "text/NamedStringMap.h"
#include "ui/asks/PrintJobLink.h"

#include <string>
#include <vector>

class CRecordingPrintJob : public CPrintBodyJob
{
public:
    struct Line
    {
        int page;
        int y;
        CRect clip;
        std::string text;
    };

    CDC& GetDC() override { return m_dc; }
    CRect GetPrintableRect() override { return CRect(0, 0, m_nPageWidth, m_nPageHeight); }
    int GetCurrentY() override
    {
        if (!m_bPageOpen) NewPage();
        return m_nY;
    }
    void SetCurrentY(int y) override { m_nY = y; }
    void EnsureSpace(int height) override
    {
        if (!m_bPageOpen || m_nY + height > m_nPageHeight) NewPage();
    }
    void NextArea() override { NewPage(); }
    int GetSpaceLeft() override
    {
        if (!m_bPageOpen || m_nY >= m_nPageHeight) NewPage();
        return m_nPageHeight - m_nY;
    }
    void SelectArea(int) override { m_nY = 0; }
    void DrawBandText(const CString& text, BOOL, int) override { m_bandTexts.emplace_back(LPCTSTR(text)); }
    void DrawText(int, int y, const CRect& clip, const CString& text) override
    {
        m_lines.push_back({m_nPages, y, clip, std::string(LPCTSTR(text))});
    }
    void MoveToPageEnd() override { m_bPageOpen = FALSE; }
    BOOL IsCancelled() override { return m_bCancelled; }
    void SetProgressText(LPCTSTR text) override { m_statusTexts.emplace_back(text); }
    void SetFileNameSuffix(LPCTSTR suffix) override { m_suffixes.emplace_back(suffix); }
    void SetHeaderTitle(LPCTSTR title) override { m_titles.emplace_back(title); }
    const CNamedStringMap* GetTextStyles() override { return m_bHasStyles ? &m_styles : nullptr; }

    // The texts drawn, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Line& line : m_lines)
            texts.push_back(line.text);
        return texts;
    }

    CReferencePrinterDC m_dc{EReferencePaper::A4};
    int m_nPageWidth = 4761;
    int m_nPageHeight = 6816;
    BOOL m_bHasStyles = TRUE;
    CNamedStringMap m_styles;
    BOOL m_bCancelled = FALSE;
    std::vector<Line> m_lines;
    std::vector<std::string> m_statusTexts;
    std::vector<std::string> m_bandTexts;
    std::vector<std::string> m_suffixes;
    std::vector<std::string> m_titles;
    int m_nPages = 0;

private:
    void NewPage()
    {
        ++m_nPages;
        m_bPageOpen = TRUE;
        m_nY = 0;
    }

    BOOL m_bPageOpen = FALSE;
    int m_nY = 0;
};
