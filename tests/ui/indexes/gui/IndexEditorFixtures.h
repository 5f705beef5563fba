#pragma once
// What the tests of an index's editors share: a register of a record type with two text fields that
// may sort, select and show as columns, one that may only sort and select, and a hidden one that is offered
// for nothing, and the answers to the nested dialogs the editors open.

#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/support/MessageRecorder.h"

#include <string>
#include <vector>

class CDialog;
class CMyListBox;

inline constexpr int kEditorName = 2;
inline constexpr int kEditorColour = 3;
inline constexpr int kEditorHidden = 4;
// Sorts and selects but cannot show as a column.
inline constexpr int kEditorNotes = 5;

const CRecordSchema& EditorSchema();

class CEditorRegister
{
public:
    CEditorRegister();
    ~CEditorRegister();

    CRegisterTable table;
    CRegister reg;
    CMessageRecorder messages;
};

// The texts of a list box's entries in order.
std::vector<std::string> ListRows(CMyListBox& list);
// Selects the entry with this text.
void SelectRow(CMyListBox& list, const char* text);
// Answers the next Field Comparison dialog with the direction, or Cancel.
void AnswerComparison(bool ascending, bool ok = true);
// Answers the next Field Match dialog with "any value", or Cancel.
void AnswerMatchAnyValue(bool ok = true);
// Answers the next Customise Column dialog with the texts.
void AnswerCustomiseColumn(const char* label, const char* templateText);
