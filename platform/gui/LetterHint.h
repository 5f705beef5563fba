#pragma once
// The hint that tells what became of the letters of a text that came into a text box: a small window
// beside the box for a few seconds, placed where it covers no other control of the window, so that the
// breeder can read it and go on to the next field at once.

#include <QString>

class QWidget;

// How the text came: typed (a key or an input method's commit), or pasted or dropped.
enum class ELetterRoad
{
    kTyped,
    kPasted,
};

// Shows the hint in place of any hint shown before. It goes after a few seconds, as the focus leaves the
// box, or when a later text goes in as it came (TakeDownLetterHint). The hint is a child of the box and
// goes with it.
void ShowLetterHint(QWidget* box, const QString& hint, ELetterRoad road = ELetterRoad::kPasted);

// A text that went in as it came by this road: the hint of an earlier paste is out of date, and after a
// good paste any hint is. A hint of a letter refused as it was typed stays up while the breeder types on:
// it speaks of the text being typed.
void TakeDownLetterHint(ELetterRoad road);

// The object name of the hint's window.
inline constexpr const char* kLetterHintName = "pellidorLetterHint";
