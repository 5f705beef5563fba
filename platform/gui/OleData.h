#pragma once
// Data in transfer: COleDataSource offers data in clipboard formats (on the clipboard or by dragging)
// and COleDataObject reads data offered by a source, the clipboard or a drop. Differs from Windows:
// data travels over Qt's mime data; the one format the program exchanges, CF_TEXT, is Windows-1252
// text with its terminating zero here and plain UTF-8 text for the desktop, converted at the edge.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <functional>
#include <map>
#include <string>

class QMimeData;

inline constexpr UINT CF_TEXT = 1;

using DROPEFFECT = DWORD;
inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
inline constexpr DROPEFFECT DROPEFFECT_LINK = 4;
inline constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000;

class COleDataSource
{
public:
    virtual ~COleDataSource() = default;

    // The bytes offered in the format; the source keeps its own copy.
    void CacheData(UINT format, const void* bytes, size_t size);
    BOOL HasData(UINT format) const;
    const std::string* GetCachedData(UINT format) const;
    void Empty();

    // Puts the data on the desktop's clipboard. Differs from Windows: the clipboard keeps a copy, so
    // the source stays the caller's to delete.
    void SetClipboard();
    // Runs a drag of the data with the allowed effects and returns the effect of the drop
    // (DROPEFFECT_NONE when it was cancelled or refused). The start rectangle (screen coordinates)
    // is where the drag began; Qt starts it at the pointer.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE,
                          LPCRECT lpRectStartDrag = nullptr);

    // For tests: runs in place of the desktop's drag (null restores it).
    using DragRunner = std::function<DROPEFFECT(COleDataSource& source, DWORD dwEffects)>;
    static void SetDragRunner(DragRunner runner);

    // The data as the desktop sees it; the caller owns the result.
    QMimeData* MakeMimeData() const;

private:
    std::map<UINT, std::string> m_data;
};

class COleDataObject
{
public:
    // Reads the desktop's clipboard as it is now; FALSE when there is none.
    BOOL AttachClipboard();
    // Reads what a source offers (a drag within the program, or a test's data).
    void Attach(const COleDataSource& source);
    // Reads mime data (a drop); the data is copied.
    void Attach(const QMimeData* mimeData);
    void Release();

    BOOL IsDataAvailable(UINT format) const;
    // The bytes offered in the format; FALSE when there are none.
    BOOL GetData(UINT format, std::string& bytes) const;

private:
    std::map<UINT, std::string> m_data;
};
