#pragma once
// What the selector and link-command tests share: a register of cavies (name, sex, ring, father, mother
// and the creation and update stamps) whose father must be a male, whose mother a female and which may
// not be its own ancestor, and which keeps no record it need not keep when its cache is trimmed; an index of
// all of them by name and an index of the males; a stand-in for the record types' entry windows that runs a
// test's action instead of a modal window.

#include "platform/base/String.h"
#include "platform/gui/Wnd.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CRecordIndex;

inline constexpr int kSelectorName = 2;
inline constexpr int kSelectorSex = 17;
inline constexpr int kSelectorFather = 27;
inline constexpr int kSelectorMother = 28;
inline constexpr int kSelectorDateUpdated = 438;
// Records are named by their ring number ("Ring 100" for record 0).
inline constexpr int kSelectorRing = 393;
inline constexpr int kSelectorTitle = 82;
inline constexpr int kSelectorTitleStyle = 84;

// Cavies 0 to 5: Amber (f), Bramble (m), Cobnut (m), Damson (f), Elder (m), Fennel (f), rings 100 to 105.
struct CSelectorCavies
{
    // As animals, the register stands at type index 1 of its table, behind a placeholder.
    explicit CSelectorCavies(BOOL asAnimals = FALSE);
    ~CSelectorCavies();

    // An index named `name` over the numbers given, in that order.
    CRecordIndex* AddIndex(LPCTSTR name, LPCTSTR description, std::initializer_list<int> numbers);
    CString NameOf(int r);

    CRegisterTable table;
    CRegister placeholder;
    CRegister reg;
    CRecordIndex* all = nullptr;
    CRecordIndex* males = nullptr;
};

// The cavies' entry window while one of these lives: each run calls the action with the register and
// record number it was opened on; the action answers whether the window ends with OK and may set
// `modified`. Without one, cavies have no entry window.
class CSelectorEntryWindows
{
public:
    using Action = std::function<BOOL(CRegister& reg, int r, BOOL bNew)>;
    CSelectorEntryWindows();
    ~CSelectorEntryWindows();
    CSelectorEntryWindows(const CSelectorEntryWindows&) = delete;
    CSelectorEntryWindows& operator=(const CSelectorEntryWindows&) = delete;

    Action action;
    BOOL modified = FALSE;
    std::vector<CString> captions;
};
