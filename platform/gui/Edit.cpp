/*
 * Provides the EDIT window class on top of Qt: a QLineEdit for one line, a QPlainTextEdit for
 * several, chosen once when the box is made. The window layer reaches the code through the table
 * g_editClass, while CEdit's methods either send a message that EditProc answers or work on the
 * widget directly. Changes of text come back through Qt's textChanged signal to OnTextChanged,
 * which records the accepted state and then notifies the parent. A one-line box checks the typing
 * limit in its validator beforehand; a multi-line box puts the old text back afterwards.
 * Multi-line text has '\n' inside the widget and CR LF outside.
 */
#include "platform/gui/Edit.h"

#include "platform/gui/LetterGate.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QValidator>

#include <limits>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

// Name of the dynamic property that holds the limit of a multi-line box, counted as Windows
// counts, with two characters for a line end.
const char* const kLimitProperty = "pellidorEditLimit";
// Name of the property with the last accepted text of a multi-line box, in Qt's form with '\n'.
// OnTextChanged goes back to it when typing passes the limit.
const char* const kAcceptedProperty = "pellidorEditAccepted";
constexpr int kDefaultLimit = 32767;

// Set while the program itself puts a text into a box: the typing limit does not apply to it.
bool g_settingText = false;

// What the user may type into a single-line box: the typing limit, ES_UPPERCASE, ES_LOWERCASE and
// ES_NUMBER, and only letters the program can keep. The program's own texts pass by it, so a box may
// hold more than the limit; then the user can shorten its text but not lengthen it.
class CEditValidator : public QValidator
{
public:
    // The edit is also the QObject parent, so the validator is destroyed together with its box.
    CEditValidator(DWORD style, QLineEdit* edit) : QValidator(edit), m_edit(edit), m_style(style) {}

    int m_limit = kDefaultLimit;
    // The length of the text as it was before the change being validated.
    int m_accepted = 0;

    // A style changed after the box was made rules what is typed from then on; the text already in
    // the box stays as it is.
    void SetStyle(DWORD style) { m_style = style; }

    State validate(QString& input, int& pos) const override
    {
        // The case is changed before the length is tested because it can alter the length: 'ß' in
        // upper case becomes "SS".
        if (m_style & ES_UPPERCASE)
            input = input.toUpper();
        else if (m_style & ES_LOWERCASE)
            input = input.toLower();
        if (ValidateLetters(m_edit, input, pos) == Invalid) return Invalid;
        if (m_style & ES_NUMBER) {
            // A single character that is no digit refuses the whole change; nothing is filtered
            // out of it.
            for (const QChar c : input) {
                if (!c.isDigit()) return Invalid;
            }
        }
        // With a limit of 5 and a program text of 8 characters, a change to 7 passes because it is
        // no longer than before, and one to 9 is refused.
        if (input.size() > m_limit && input.size() > m_accepted) return Invalid;
        return Acceptable;
    }

private:
    QLineEdit* m_edit;
    DWORD m_style;
};

// A box of several lines takes pastes and drops, from the clipboard, a drop or the middle button, through
// insertFromMimeData: each under the rule of the letters the program keeps.
class CMultiLineEdit : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source || !source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        QString taken;
        // A refusal leaves the box untouched. Otherwise the admitted text travels in a fresh
        // QMimeData, so that the base class inserts this text and not the source's. The typing
        // limit is applied later, in OnTextChanged.
        if (!AdmitLetters(this, source->text(), ELetterRoad::kPasted, &taken)) return;
        QMimeData plain;
        plain.setText(taken);
        QPlainTextEdit::insertFromMimeData(&plain);
    }
};

// Null for a null edit or one without this validator, so callers can pass the result of a failed
// cast straight in. The const_cast is needed because Qt hands out a const validator, while callers
// change its limit, style and accepted length.
CEditValidator* ValidatorOf(QLineEdit* edit)
{
    return edit ? dynamic_cast<CEditValidator*>(const_cast<QValidator*>(edit->validator())) : nullptr;
}

// Positions: Qt counts a line end as one character, Windows as two (CR LF).
int WindowsPosition(const QString& plain, int qtPos)
{
    // A position outside the text is moved to the nearer end. In "ab\ncd" Qt's 3, the 'c', becomes
    // 3 + 1 = 4.
    qtPos = std::clamp(qtPos, 0, int(plain.size()));
    return qtPos + int(plain.left(qtPos).count(u'\n'));
}

// The reverse of WindowsPosition. In "ab\ncd" 4 gives 3; a position between CR and LF, here 3,
// also gives 3, the start of the next line. Negative positions give 0, and those past the end give
// the end.
int QtPosition(const QString& plain, int winPos)
{
    int win = 0;
    for (int i = 0; i < int(plain.size()); ++i) {
        if (win >= winPos) return i;
        win += plain[i] == u'\n' ? 2 : 1;
    }
    return int(plain.size());
}

// Expects text with bare '\n' line ends, as the widget returns it; a text that already has CR LF
// would get a second CR.
QString ToWindowsLines(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

QString FromWindowsLines(QString text)
{
    // The pairs must go first; if lone CRs were replaced before them, each CR LF would turn into
    // two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(u'\r', u'\n');
}

bool IsFramed(DWORD style, DWORD exStyle)
{
    return (style & WS_BORDER) || (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
}

// What the styles rule in a box of several lines: read-only, wrapping, scroll bars and frame. The same
// whether the box is being made or its styles change later.
void ApplyMultiLineStyle(QPlainTextEdit* edit, DWORD style, DWORD exStyle)
{
    edit->setReadOnly(style & ES_READONLY);
    // Without a horizontal scroll, Windows wraps at the box's edge.
    edit->setLineWrapMode(style & (ES_AUTOHSCROLL | WS_HSCROLL) ? QPlainTextEdit::NoWrap
                                                                : QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (IsFramed(style, exStyle))
        edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else
        edit->setFrameStyle(QFrame::NoFrame);
}

// What the styles rule in a box of one line: read-only, password, alignment, frame, and (through the
// validator) what may be typed.
void ApplyLineStyle(QLineEdit* edit, DWORD style, DWORD exStyle)
{
    // ES_CENTER is tested first and so wins when both alignment bits are set.
    const Qt::Alignment alignment = style & ES_CENTER  ? Qt::AlignHCenter
                                    : style & ES_RIGHT ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    edit->setReadOnly(style & ES_READONLY);
    edit->setEchoMode(style & ES_PASSWORD ? QLineEdit::Password : QLineEdit::Normal);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    edit->setFrame(IsFramed(style, exStyle));
    if (CEditValidator* validator = ValidatorOf(edit)) validator->SetStyle(style);
}

QWidget* MakeEdit(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    QWidget* widget = nullptr;
    if (style & ES_MULTILINE) {
        auto* edit = new CMultiLineEdit(parent);
        edit->setPlainText(FromWindowsLines(ToQString(cs.lpszName)));
        ApplyMultiLineStyle(edit, style, cs.dwExStyle);
        // Tab moves the focus on to the next control instead of entering a tab character.
        edit->setTabChangesFocus(true);
        edit->document()->setModified(false);
        edit->setProperty(kLimitProperty, kDefaultLimit);
        // No signal is connected yet at this point, so the starting text has to be recorded by
        // hand. Without it the first refused typing would empty the box.
        edit->setProperty(kAcceptedProperty, edit->toPlainText());
        widget = edit;
    } else {
        auto* edit = new QLineEdit(ToQString(cs.lpszName), parent);
        // The typing limit is the validator's: Qt's own would cut the program's texts too.
        edit->setMaxLength(std::numeric_limits<int>::max());
        auto* validator = new CEditValidator(style, edit);
        // The starting length is recorded for the same reason: a long starting text could
        // otherwise not be shortened step by step.
        validator->m_accepted = int(edit->text().size());
        edit->setValidator(validator);
        ApplyLineStyle(edit, style, cs.dwExStyle);
        edit->setModified(false);
        widget = edit;
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    GuardLetters(widget);
    return widget;
}

// Runs after each reported change in either kind of box, whether the user or the program made it.
// A refused change returns early, so the parent hears nothing of it.
void OnTextChanged(HWND hWnd)
{
    // Holding a share of the record keeps it alive to the end, even if the parent destroys the
    // window while it handles a notification.
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record) return;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(record->widget.data())) {
        const QString text = edit->toPlainText();
        const int limit = edit->property(kLimitProperty).toInt();
        // The limit counts line ends as two: "ab\ncd" is 5 characters to Qt but 6 here, so a limit
        // of 5 refuses it.
        if (!g_settingText && WindowsPosition(text, int(text.size())) > limit) {
            // Typing beyond the limit is refused: the text goes back to what it was.
            const QString accepted = edit->property(kAcceptedProperty).toString();
            // The caret must be read before the text is put back, since setPlainText moves it to
            // the start.
            const int caret = std::min(edit->textCursor().position(), int(accepted.size()));
            {
                CQuietChange quiet(*record);
                // Without the blocker, putting the text back would emit textChanged and enter this
                // function again.
                const QSignalBlocker block(edit);
                edit->setPlainText(accepted);
            }
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(std::min(caret, int(accepted.size())));
            edit->setTextCursor(cursor);
            return;
        }
        // Texts set by the program are recorded too, so a later refusal returns to them and not to
        // something older.
        edit->setProperty(kAcceptedProperty, text);
    } else if (CEditValidator* validator = ValidatorOf(qobject_cast<QLineEdit*>(record->widget.data()))) {
        validator->m_accepted = int(qobject_cast<QLineEdit*>(record->widget.data())->text().size());
    }
    NotifyParent(*record, EN_UPDATE);
    NotifyParent(*record, EN_CHANGE);
}

// The lambdas capture the handle instead of the record and look it up on each signal, so they hold
// no pointer that could go stale. With the widget as context, the connection ends when the widget
// does.
void ConnectEdit(CWndRecord& record)
{
    const HWND hWnd = record.hWnd;
    if (auto* line = qobject_cast<QLineEdit*>(record.widget.data()))
        QObject::connect(line, &QLineEdit::textChanged, line, [hWnd] { OnTextChanged(hWnd); });
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(record.widget.data()))
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [hWnd] { OnTextChanged(hWnd); });
}

QString EditText(const CWndRecord& record)
{
    if (auto* line = qobject_cast<QLineEdit*>(record.widget.data())) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(record.widget.data()))
        return ToWindowsLines(plain->toPlainText());
    return QString();
}

void SetEditText(CWndRecord& record, const QString& text)
{
    // The flag works because Qt emits textChanged inside the call that sets the text, so
    // OnTextChanged sees it still set.
    g_settingText = true;
    if (auto* line = qobject_cast<QLineEdit*>(record.widget.data())) {
        line->setText(text);
        line->setModified(false);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(record.widget.data())) {
        plain->setPlainText(FromWindowsLines(text));
        plain->document()->setModified(false);
    }
    g_settingText = false;
}

// Without a selection both ends are the caret. In a multi-line box the ends are converted: "cd"
// selected in "ab\ncd" is 3 to 5 in Qt and 4 to 6 here.
void GetSelection(const CWndRecord& record, int& start, int& end)
{
    start = end = 0;
    if (auto* line = qobject_cast<QLineEdit*>(record.widget.data())) {
        if (line->hasSelectedText()) {
            start = line->selectionStart();
            end = line->selectionEnd();
        } else {
            start = end = line->cursorPosition();
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(record.widget.data())) {
        const QString text = plain->toPlainText();
        const QTextCursor cursor = plain->textCursor();
        start = WindowsPosition(text, cursor.selectionStart());
        end = WindowsPosition(text, cursor.selectionEnd());
    }
}

// Follows EM_SETSEL: a negative start removes the selection, and a negative end means the end of
// the text, so 0 and -1 select everything. Equal ends just place the caret.
void SetSelection(CWndRecord& record, int start, int end)
{
    if (auto* line = qobject_cast<QLineEdit*>(record.widget.data())) {
        const int length = int(line->text().size());
        if (start < 0) {
            line->deselect();
            return;
        }
        end = end < 0 ? length : std::min(end, length);
        // QLineEdit ignores a selection that starts beyond the text, so the start is limited as
        // well. In a text of 10 characters, 4 to 20 becomes start 4 with length 6.
        start = std::min(start, length);
        line->setSelection(start, end - start);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(record.widget.data())) {
        const QString text = plain->toPlainText();
        QTextCursor cursor = plain->textCursor();
        if (start < 0) {
            cursor.clearSelection();
        } else {
            const int to = end < 0 ? int(text.size()) : QtPosition(text, end);
            // The first call drops the anchor at the start, and the second moves the caret while
            // the anchor stays, which makes the selection.
            cursor.setPosition(QtPosition(text, start));
            cursor.setPosition(to, QTextCursor::KeepAnchor);
        }
        plain->setTextCursor(cursor);
    }
}

void SetReadOnlyOf(CWndRecord& record, bool readOnly)
{
    if (auto* line = qobject_cast<QLineEdit*>(record.widget.data()))
        line->setReadOnly(readOnly);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(record.widget.data()))
        plain->setReadOnly(readOnly);
    // The style is kept in step with the widget because ApplyEditStyle sets read-only from it;
    // otherwise the next style change would undo this call.
    record.style = readOnly ? record.style | ES_READONLY : record.style & ~ES_READONLY;
}

// Returns true when the message has been dealt with here and false to leave it to the caller.
// Cases that do not set the result leave it as the caller had it.
bool EditProc(CWndRecord& record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case EM_SETREADONLY:
        SetReadOnlyOf(record, wParam != 0);
        result = TRUE;
        return true;
    case EM_SETSEL:
        // The casts to int bring back negative values such as the -1 that CEdit::SetSel widened to
        // WPARAM or LPARAM.
        SetSelection(record, int(wParam), int(lParam));
        return true;
    case EM_GETSEL: {
        int start = 0;
        int end = 0;
        GetSelection(record, start, end);
        // Either pointer may be null. The packed result has just 16 bits for each end, so
        // positions above 65535 come whole only through the pointers.
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(start);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(end);
        result = LRESULT(MAKELONG(WORD(start), WORD(end)));
        return true;
    }
    case WM_GETDLGCODE:
        // DLGC_WANTALLKEYS is how a multi-line box asks a dialog for Enter, which would otherwise
        // press the default button.
        result = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
                 (record.style & ES_MULTILINE ? DLGC_WANTALLKEYS : 0);
        return true;
    case WM_SETFOCUS:
        NotifyParent(record, EN_SETFOCUS);
        return true;
    case WM_KILLFOCUS:
        NotifyParent(record, EN_KILLFOCUS);
        return true;
    case WM_CONTEXTMENU:
        // The box's own menu (cut, copy, paste) answers.
        return true;
    default:
        return false;
    }
}

// A style changed after the box was made takes effect at once, as it would have at its making. Whether
// the box has one line or several was settled then and stays.
void ApplyEditStyle(CWndRecord& record)
{
    if (auto* line = qobject_cast<QLineEdit*>(record.widget.data()))
        ApplyLineStyle(line, record.style, record.exStyle);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(record.widget.data()))
        ApplyMultiLineStyle(plain, record.style, record.exStyle);
}

CWnd* NewEdit()
{
    return new CEdit;
}

} // namespace

// The entries are matched to CWndClassInfo by position, so their order must follow that of its
// fields.
const CWndClassInfo g_editClass = {"EDIT",   MakeEdit,    ConnectEdit,    EditProc,
                                   EditText, SetEditText, ApplyEditStyle, NewEdit};

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    SendMessage(EM_SETSEL, WPARAM(nStartChar), LPARAM(nEndChar));
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // The words are read as signed, so 0xFFFF means -1: MAKELONG(0, -1) selects the whole text.
    // Positions above 32767 need the overload with two ints.
    SetSel(int(short(LOWORD(dwSelection))), int(short(HIWORD(dwSelection))), bNoScroll);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // The ends are set first, so a box without a window reports 0 and 0.
    nStartChar = nEndChar = 0;
    if (const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd))
        GetSelection(*record, nStartChar, nEndChar);
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return MAKELONG(WORD(start), WORD(end));
}

// In both kinds of box the text replaces the selection, or goes in at the caret when there is
// none. textCursor() returns a copy, yet inserting through it changes the document itself.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    const QString text = ToQString(lpszNewText);
    if (auto* line = WidgetOf<QLineEdit>(this)) {
        line->insert(text);
    } else if (auto* plain = WidgetOf<QPlainTextEdit>(this)) {
        plain->textCursor().insertText(FromWindowsLines(text));
    }
}

int CEdit::GetLineCount() const
{
    auto* plain = WidgetOf<QPlainTextEdit>(this);
    if (!plain) return 1;
    int lines = 0;
    for (QTextBlock block = plain->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // Counts lines as they are wrapped on screen: a paragraph wrapped into three and a short
        // one make 4. A paragraph without a layout yet counts as one.
        lines += layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
    }
    return std::max(lines, 1);
}

// Zero or less stands for the largest limit. The text already in the box is not cut; the new limit
// is first applied to the next change.
void CEdit::LimitText(int nChars)
{
    const int limit = nChars <= 0 ? 0x7FFFFFFE : nChars;
    if (CEditValidator* validator = ValidatorOf(WidgetOf<QLineEdit>(this)))
        validator->m_limit = limit;
    else if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->setProperty(kLimitProperty, limit);
}

UINT CEdit::GetLimitText() const
{
    if (CEditValidator* validator = ValidatorOf(WidgetOf<QLineEdit>(this))) return UINT(validator->m_limit);
    if (auto* plain = WidgetOf<QPlainTextEdit>(this)) return plain->property(kLimitProperty).toUInt();
    return 0;
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return BOOL(SendMessage(EM_SETREADONLY, WPARAM(bReadOnly)));
}

BOOL CEdit::GetModify() const
{
    if (auto* line = WidgetOf<QLineEdit>(this)) return line->isModified();
    if (auto* plain = WidgetOf<QPlainTextEdit>(this)) return plain->document()->isModified();
    return FALSE;
}

void CEdit::SetModify(BOOL bModified)
{
    if (auto* line = WidgetOf<QLineEdit>(this))
        line->setModified(bModified != FALSE);
    else if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->document()->setModified(bModified != FALSE);
}

BOOL CEdit::CanUndo() const
{
    if (auto* line = WidgetOf<QLineEdit>(this)) return line->isUndoAvailable();
    if (auto* plain = WidgetOf<QPlainTextEdit>(this)) return plain->document()->isUndoAvailable();
    return FALSE;
}

BOOL CEdit::Undo()
{
    // Checked first so that the return value tells whether there was anything to undo.
    if (!CanUndo()) return FALSE;
    if (auto* line = WidgetOf<QLineEdit>(this))
        line->undo();
    else if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->undo();
    return TRUE;
}

void CEdit::EmptyUndoBuffer()
{
    if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->document()->clearUndoRedoStacks();
    else if (auto* line = WidgetOf<QLineEdit>(this)) {
        // Setting a line's text is Qt's one way to forget its undo history; it keeps its other state.
        const bool modified = line->isModified();
        const int caret = line->cursorPosition();
        // The text stays the same, so the parent must not get EN_UPDATE and EN_CHANGE for it. The
        // modified flag and the caret are saved above because setText resets both.
        const QSignalBlocker block(line);
        line->setText(line->text());
        line->setModified(modified);
        line->setCursorPosition(caret);
    }
}

void CEdit::Cut()
{
    if (auto* line = WidgetOf<QLineEdit>(this))
        line->cut();
    else if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->cut();
}

// A one-line box with ES_PASSWORD copies nothing, since QLineEdit copies only in the Normal echo
// mode.
void CEdit::Copy()
{
    if (auto* line = WidgetOf<QLineEdit>(this))
        line->copy();
    else if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->copy();
}

// The multi-line paste passes through CMultiLineEdit::insertFromMimeData, where the letters are
// checked. A plain QLineEdit has no such override here, so its paste goes through PasteLetters.
void CEdit::Paste()
{
    if (auto* line = WidgetOf<QLineEdit>(this))
        PasteLetters(line);
    else if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->paste();
}

void CEdit::Clear()
{
    if (auto* line = WidgetOf<QLineEdit>(this))
        line->del();
    else if (auto* plain = WidgetOf<QPlainTextEdit>(this))
        plain->textCursor().removeSelectedText();
}
