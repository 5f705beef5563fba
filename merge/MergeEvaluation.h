#pragma once
// What an output run hands to the data-source kinds of a merge item when they prepare their questions,
// collect the answers or work out a value: the flags of the run, the record being output, and the box
// whose other items a text may refer to.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CMergeDataSource;
class CMergeQuestionList;
class CRegister;

// The flags passed from the output run to the kinds.
enum EvalFlags : DWORD
{
    kEvalOwnQuestion = 0x1,       // act on the kind's own question and on the alternate record's field
    kEvalAlternateQuestion = 0x2, // act on the alternate-record question
    kEvalPrepare = 0x4,           // prepare phase
    kEvalResolve = 0x8,           // resolve phase: references use the resolved values
    kEvalForReference = 0x10,     // worked out for a reference from another item
    kEvalDisplay = 0x20,          // the form is being shown on screen
    kEvalPrint = 0x40,            // the form is being printed
    kEvalRememberKey = 0x80,      // a remember key is being built: references use resolved values
};

// No record chosen.
inline constexpr int kMergeNoRecord = 1048576;

// The flag values of an item.
enum
{
    kMergeFlagFalse = 0,
    kMergeFlagTrue = 1,
    kMergeFlagNotGiven = 2,
};

// One item of the box as another item's text sees it.
class CMergeItemLink
{
public:
    virtual ~CMergeItemLink() = default;
    // Whether the item has its value in the current resolve phase, and that value.
    virtual BOOL IsResolved() const = 0;
    virtual CString GetValueText() const = 0;
    // The rendition the item draws with (EMergeRenditionKind).
    virtual int GetRendition() const = 0;
    virtual DWORD GetFieldRef() const = 0;
    // The kind of the item's current pair of merge type and rendition.
    virtual CMergeDataSource& GetDataSource() = 0;
};

// The box that holds the items: finds an item by its Id.
class CMergeItemBox
{
public:
    virtual ~CMergeItemBox() = default;
    // Null when no item has that Id.
    virtual CMergeItemLink* FindItem(const CString& id) = 0;
};

struct SMergeEvaluation
{
    CMergeItemBox* pBox = nullptr;
    // The register of the record being output and its number.
    CRegister* pRegister = nullptr;
    int nRecord = kMergeNoRecord;
    // Link field id in bits 0 to 9 (0: the record itself), field id in bits 10 to 19.
    DWORD fieldRef = 0;
    // The printing window's questions, or null.
    CMergeQuestionList* pQuestions = nullptr;
    DWORD flags = 0;
    CString strFormName;
    CString strItemId;
};
