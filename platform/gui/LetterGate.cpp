#include "platform/gui/LetterGate.h"

#include "platform/base/PlainLetters.h"
#include "platform/base/String.h"
#include "platform/gui/QtText.h"
#include "resources/kept_letters.h"

#include <QContextMenuEvent>
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace {

// A long run of letters names the first few; the rest are alike.
constexpr int kListedLetters = 6;
const char* const kGuardedProperty = "pellidorLettersGuarded";

std::u16string_view Utf16Of(const QString& text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

QString Loaded(UINT id)
{
    return ToQString(LoadedString(id));
}

// A letter as the hint names it: invisible signs and lone marks by their code.
QString Named(char32_t u)
{
    const QChar::Category category = QChar::category(u);
    const bool invisible = !QChar::isPrint(u) || category == QChar::Mark_NonSpacing ||
                           category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing ||
                           category == QChar::Separator_Space;
    if (invisible) return QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
    return QString::fromUcs4(&u, 1);
}

QString Listed(const std::vector<QString>& items)
{
    QStringList shown;
    for (size_t i = 0; i < items.size() && int(i) < kListedLetters; ++i)
        shown << items[i];
    QString list = shown.join(QStringLiteral(", "));
    // The hint's own full stop follows, so the rest are told in words rather than by an ellipsis.
    if (int(items.size()) > kListedLetters) list += QStringLiteral(" and others");
    return list;
}

QString Hint(UINT firstLine, const std::vector<QString>& items)
{
    return Loaded(firstLine).arg(Listed(items)) + u'\n' + Loaded(IDS_LETTERS_KEPT);
}

bool IsEditableBox(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box)) return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box)) return !plain->isReadOnly();
    return false;
}

// Refuses what reaches a one-line box by a road the guard does not know.
class CLetterValidator : public QValidator
{
public:
    explicit CLetterValidator(QWidget* box) : QValidator(box), m_box(box) {}

    State validate(QString& input, int& pos) const override { return ValidateLetters(m_box, input, pos); }

private:
    QWidget* m_box;
};

// The roads by which a text comes into a box, each made to go through the verdict.
class CLetterGuard : public QObject
{
public:
    explicit CLetterGuard(QWidget* box) : QObject(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (!IsEditableBox(box)) return false;
        auto* line = qobject_cast<QLineEdit*>(box);
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (line && key->matches(QKeySequence::Paste)) {
                PasteLetters(line);
                return true;
            }
            // Eaten, so that the box neither types it nor hears it.
            return !AdmitLetters(box, key->text(), ELetterRoad::kTyped);
        }
        case QEvent::InputMethod: {
            auto* input = static_cast<QInputMethodEvent*>(event);
            QString taken;
            if (!AdmitLetters(box, input->commitString(), ELetterRoad::kTyped, &taken)) taken.clear();
            if (taken != input->commitString())
                input->setCommitString(taken, input->replacementStart(), input->replacementLength());
            return false;
        }
        case QEvent::ContextMenu:
            return line && OnContextMenu(line, static_cast<QContextMenuEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (!line || static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            line->deselect();
            PasteLetters(line, QClipboard::Selection);
            return true;
        case QEvent::Drop:
            return line && !m_bResending && OnDrop(line, static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    // The box's own menu, its Paste under the rule.
    static bool OnContextMenu(QLineEdit* line, QContextMenuEvent* event)
    {
        QMenu* menu = line->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            // Qt makes the menu's connections by name in some versions and by member in others.
            const bool paste = QObject::disconnect(action, SIGNAL(triggered()), line, SLOT(paste())) ||
                               QObject::disconnect(action, &QAction::triggered, line, &QLineEdit::paste);
            if (paste) QObject::connect(action, &QAction::triggered, line, [line] { PasteLetters(line); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    // A drop that needs Latin spellings goes to the box again with them, so that the box places it as it
    // places any drop.
    bool OnDrop(QLineEdit* line, QDropEvent* drop)
    {
        const QMimeData* data = drop->mimeData();
        if (!data || !data->hasText()) return false;
        QString taken;
        if (!AdmitLetters(line, data->text(), ELetterRoad::kPasted, &taken)) {
            drop->ignore();
            return true;
        }
        if (taken == data->text()) return false;
        QMimeData plain;
        plain.setText(taken);
        QDropEvent again(drop->position(), drop->possibleActions(), &plain, drop->buttons(),
                         drop->modifiers());
        again.setDropAction(drop->dropAction());
        m_bResending = true;
        QCoreApplication::sendEvent(line, &again);
        m_bResending = false;
        drop->setDropAction(again.dropAction());
        drop->setAccepted(again.isAccepted());
        return true;
    }

    bool m_bResending = false;
};

} // namespace

CLetterVerdict JudgeLetters(const QString& text, ELetterRoad road)
{
    // Letters written in parts (u and a combining diaeresis) are whole letters first.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    CLetterFit fit;
    const std::string plain = Utf16ToCp1252Plain(Utf16Of(composed), &fit);
    CLetterVerdict verdict;
    verdict.strText = ToQString(CString(plain));
    if (fit.IsExact()) return verdict;

    const std::vector<CUnkeptLetter> letters = UnkeptLetters(Utf16Of(composed));
    std::vector<QString> named;
    if (road == ELetterRoad::kTyped) {
        for (const CUnkeptLetter& letter : letters)
            named.push_back(Named(letter.u));
        verdict.strHint = Hint(IDS_LETTERS_NOT_TYPED, named);
    } else if (fit.nLost > 0) {
        for (const CUnkeptLetter& letter : letters) {
            if (letter.fit.nLost > 0) named.push_back(Named(letter.u));
        }
        verdict.strHint = Hint(IDS_LETTERS_NOT_TAKEN, named);
    } else {
        for (const CUnkeptLetter& letter : letters) {
            named.push_back(
                letter.strPlain.empty()
                    ? Loaded(IDS_LETTER_LEFT_OUT).arg(Named(letter.u))
                    : Loaded(IDS_LETTER_AS_PLAIN).arg(Named(letter.u), ToQString(CString(letter.strPlain))));
        }
        verdict.strHint = Hint(IDS_LETTERS_MADE_PLAIN, named);
        return verdict;
    }
    verdict.bTaken = false;
    verdict.strText.clear();
    return verdict;
}

bool AdmitLetters(QWidget* box, const QString& text, ELetterRoad road, QString* taken)
{
    const CLetterVerdict verdict = JudgeLetters(text, road);
    if (!verdict.strHint.isEmpty())
        ShowLetterHint(box, verdict.strHint, road);
    else if (!text.isEmpty())
        TakeDownLetterHint(road);
    if (verdict.bTaken && taken) *taken = verdict.strText;
    return verdict.bTaken;
}

QValidator::State ValidateLetters(QWidget* box, QString& input, int& pos)
{
    // The whole text is asked about here, also after a paste that took Latin spellings: its hint stays.
    const CLetterVerdict verdict = JudgeLetters(input, ELetterRoad::kTyped);
    if (!verdict.strHint.isEmpty()) ShowLetterHint(box, verdict.strHint, ELetterRoad::kTyped);
    if (!verdict.bTaken) return QValidator::Invalid;
    const QString& taken = verdict.strText;
    if (taken != input) {
        // Whole letters in place of letters in parts: the text is shorter by the marks that joined.
        pos = std::clamp(pos - int(input.size() - taken.size()), 0, int(taken.size()));
        input = taken;
    }
    return QValidator::Acceptable;
}

void GuardLetters(QWidget* box)
{
    if (!box || box->property(kGuardedProperty).toBool()) return;
    box->setProperty(kGuardedProperty, true);
    box->installEventFilter(new CLetterGuard(box));
    if (auto* line = qobject_cast<QLineEdit*>(box); line && !line->validator())
        line->setValidator(new CLetterValidator(line));
}

void PasteLetters(QLineEdit* box, QClipboard::Mode mode)
{
    if (!box || box->isReadOnly()) return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (text.isEmpty() && !box->hasSelectedText()) return;
    QString taken;
    if (AdmitLetters(box, text, ELetterRoad::kPasted, &taken)) box->insert(taken);
}
