#pragma once
// What the file, load/save, clipboard and printer services below the user interface ask of the
// desktop: the program's message box, the progress window, the wait cursor, opening a document or
// an address, the clipboard and the printers. The GUI layer derives from CUiServices and installs
// its object at start-up; until then (and in tests) the defaults of the base class answer: nothing
// is shown (a message goes to the standard error stream), nothing is opened, no printer is known.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <memory>
#include <string>

class CWnd;

// Message box styles and answers (the Windows values, which help contexts and stored answers use).
inline constexpr UINT kMessageBoxOk = 0x00;
inline constexpr UINT kMessageBoxWarning = 0x30;     // exclamation icon, OK button
inline constexpr UINT kMessageBoxInformation = 0x40; // information icon, OK button
inline constexpr int kAnswerOk = 1;
// The program's own answer set Yes, Yes to all, No, No to all (the message box's extended flags) and
// the ids of its two "to all" buttons.
inline constexpr UINT kAnswerSetYesNoAll = 4;
// Yes, Yes to all and No.
inline constexpr UINT kAnswerSetYesYesAllNo = 6;
inline constexpr int kAnswerYesToAll = 33203;
inline constexpr int kAnswerNoToAll = 33199;

// Flags of CProgressDisplay::Show.
enum
{
    ProgressCancelButton = 2,
    ProgressBar = 4,
    ProgressIcon = 8,
    ProgressSmoothBar = 16,
    ProgressMessageLine = 64,
};

// Results of CUiServices::OpenWithDesktop, in the numbering the open-failure reasons are told by
// (see ReportShellExecuteError): above 32 is success.
inline constexpr int kOpenSucceeded = 33;
inline constexpr int kOpenFileNotFound = 2;
inline constexpr int kOpenAccessDenied = 5;
inline constexpr int kOpenNoAssociation = 31;

// The clipboard format of single-byte (Windows-1252) text.
inline constexpr UINT kClipboardAnsiText = 1;
// The clipboard's text as the desktop holds it, in UTF-8: what an import reads, so that letters the
// program cannot keep are counted where they change rather than lost on the way in; and what a text of
// names as a file wrote them (an import's summary) puts there.
inline constexpr UINT kClipboardUtf8Text = 2;

// Steps of putting data on the clipboard, as CUiServices::SetClipboardData reports a failure.
enum ClipboardStep
{
    ClipboardDone = 0,
    ClipboardOpenFailed = 1,
    ClipboardEmptyFailed = 2,
    ClipboardSetFailed = 3,
};

// A progress window: a picture panel, an icon or animation, a message line, a second line, a bar and,
// with the flag, a Cancel button. It disables its owner while shown and closes when destroyed.
class CProgressDisplay
{
public:
    virtual ~CProgressDisplay() = default;
    // Before Show: the window's width in pixels; below 1 the window's usual width. Default: nothing.
    virtual void SetWidth(int /*width*/) {}
    // Before Show: a picture for the window's picture panel, a packed device-independent bitmap (as a
    // bitmap resource holds it), shown at its natural size: its resolution against the screen's. The
    // window keeps a copy. Default: nothing.
    virtual void AddPicture(const BYTE* /*dib*/, size_t /*size*/) {}
    // Shows the window over the owner (none: over the main window); FALSE when it cannot be made.
    virtual BOOL Show(CWnd* owner, UINT iconId, LPCTSTR title, LPCTSTR message, UINT flags) = 0;
    // The bar's upper bound, then the position clamped to 0 .. upper bound. Sizes of files may pass
    // 2 GB: the window scales them to its bar.
    virtual void SetRange(LONGLONG position, LONGLONG upperBound) = 0;
    // The message line, redrawn at once.
    virtual void SetMessage(LPCTSTR text) = 0;
    // The second line of the window.
    virtual void SetTitle(LPCTSTR text) = 0;
    // Processes pending events until none is left, so that the program repaints during long work.
    virtual void PumpMessages() = 0;
    // TRUE once Esc or the Cancel button was pressed.
    virtual BOOL IsCancelled() const = 0;
};

class CUiServices
{
public:
    virtual ~CUiServices() = default;

    // The program's message box: `text` is shown as it is (never used as a format); `style` as the
    // Windows message box types; `helpContext` the help id or 0. Returns the button chosen.
    // Default: the text on the standard error stream, and OK.
    virtual int ShowMessage(LPCTSTR text, UINT style, UINT helpContext);
    // A question with one of the program's own answer sets (`answerSet` as the message box's extended
    // flags, such as kAnswerSetYesNoAll); returns the button chosen. Default: ShowMessage with the
    // style alone.
    virtual int ShowMessageWithAnswers(LPCTSTR text, UINT style, UINT answerSet);

    // A new, hidden progress window owned by the caller. Default: none, so nothing is shown.
    virtual std::unique_ptr<CProgressDisplay> CreateProgressDisplay();
    // The width in pixels of the desktop's work area, which windows are sized by. Default: 1024, the
    // width of a small screen.
    virtual int GetWorkAreaWidth();

    // The application's wait cursor: begin and end nest; restore puts it back after a window changed
    // it. Default: nothing.
    virtual void BeginWaitCursor();
    virtual void EndWaitCursor();
    virtual void RestoreWaitCursor();

    // Hands an http, https or mailto address, or a document file, to the desktop's own open call
    // (never to a command line). The caller has already checked that the target may be opened.
    // Returns kOpenSucceeded, or a failure reason such as kOpenNoAssociation. Default:
    // kOpenNoAssociation.
    virtual int OpenWithDesktop(LPCTSTR target, BOOL isAddress);

    // Replaces the clipboard's contents by `size` bytes of the format, owned by `window` (none: the
    // application). Returns ClipboardDone or the step that failed (the clipboard unchanged).
    // Default: an in-process clipboard that holds one item.
    virtual int SetClipboardData(CWnd* window, UINT format, const void* data, size_t size);
    // FALSE when the clipboard cannot be reached. Otherwise TRUE, and `present` says whether the
    // clipboard holds data of the format, which `data` then receives. Default: the in-process one.
    virtual BOOL GetClipboardData(UINT format, std::string& data, BOOL& present);

    // The default printer as "name,driver,port". Default: the entry "device" of the section "windows"
    // of the initialisation file (which the tests set).
    virtual BOOL GetDefaultPrinterEntry(CString& entry);
    // The printer's current device settings as an opaque block of bytes; FALSE when the printer is
    // unknown. Default: FALSE.
    virtual BOOL GetPrinterDevMode(LPCTSTR printerName, std::string& devMode);
    // Shows the printer's own properties dialog over the owner on the settings; TRUE, with `devMode`
    // replaced, when the user confirmed. Default: FALSE, nothing shown.
    virtual BOOL EditPrinterDevMode(CWnd* owner, LPCTSTR printerName, std::string& devMode);

private:
    UINT m_nClipboardFormat = 0;
    std::string m_clipboard;
};

// The services in force. Never null: before SetUiServices (or after it was given null) the defaults.
CUiServices& GetUiServices();
// The caller keeps the object alive while it is installed.
void SetUiServices(CUiServices* services);

// A warning: the text finished as a sentence (a capital first, a full stop added), shown with the
// exclamation icon and an OK button. An empty text shows nothing.
void ShowWarningText(const CString& text);
