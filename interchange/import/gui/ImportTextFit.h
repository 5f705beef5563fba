#pragma once
// A text of an import window longer than its template has room for (a name as the file wrote it, a
// summary's counts): the text grows to show all of it, the controls below move down and the window grows.

#include <span>

class CWnd;

// `below` are the ids of the window's controls under the text; those it lacks are passed over.
void FitImportText(CWnd& window, CWnd& text, std::span<const int> below);
