#pragma once
// What of a text that comes into a text box from outside may go in. Every stored text is Windows-1252:
// a letter typed outside it is refused as it is typed, the way a number box refuses a letter; a pasted
// or dropped text takes the Latin spellings of such letters (Ł as L, ś as s, И as I), and is refused
// whole where a character has none (an emoji). Either way a hint beside the box says so, and which
// letters the program keeps: no letter turns into "?" or into another letter in silence. Differs from
// Windows: there a box of the program's code page takes such a letter and reads it back as '?'.

#include "platform/gui/LetterHint.h"

#include <QClipboard>
#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

struct CLetterVerdict
{
    bool bTaken = true; // false: none of the text goes in
    QString strText;    // what goes in: the text as it came, or in its Latin spelling
    QString strHint;    // what the breeder is told; empty when the text goes in as it came
};

CLetterVerdict JudgeLetters(const QString& text, ELetterRoad road);

// The verdict carried out for a box: its hint shown beside the box, or, for a text that goes in as it
// came, an out-of-date hint taken down. FALSE when the text is refused; else *taken (when given) is what
// goes in.
bool AdmitLetters(QWidget* box, const QString& text, ELetterRoad road, QString* taken = nullptr);

// What a one-line box's validator asks first: Invalid, with the hint shown, when the text holds a
// letter the program cannot keep; letters written in parts become whole letters.
QValidator::State ValidateLetters(QWidget* box, QString& input, int& pos);

// Puts a box under the rule on every road a text comes in by: typed keys and an input method's commits;
// for a one-line box also the paste keys, its menu's Paste, the middle button's paste and a drop (a box
// of several lines takes pastes and drops through its own insertFromMimeData, which must ask
// AdmitLetters). A one-line box without a validator gets one that refuses what any other road brings.
void GuardLetters(QWidget* box);

// The clipboard's text pasted into a one-line box under the rule, in place of QLineEdit::paste.
void PasteLetters(QLineEdit* box, QClipboard::Mode mode = QClipboard::Clipboard);
