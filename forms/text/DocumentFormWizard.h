#pragma once
// The "Custom Form" kind of document form: layouts composed, not drawn, of a head of up to four boxes
// side by side across the top and a body of one to four boxes in one of six arrangements, each box made
// from one of the record type's layout elements (LayoutElements.h). Every allowed combination of head
// and body becomes a template the first time the kind is used.

#include "forms/model/DocFormType.h"
#include "platform/base/Array.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CFormBox;
class CRecordSchema;

class CDocumentFormWizard : public CDocFormType
{
    DECLARE_DYNAMIC(CDocumentFormWizard)
public:
    // Configure Form with the layouts in a tree (IDD_DOC_FORM_LAYOUT_WIZARD).
    static constexpr UINT kWizardDialog = 576;
    static constexpr int kKindNumber = 103;
    static constexpr int kMaxBoxes = 4;

    // A set of elements: bit n for element n. A reject test answers nonzero for a set no layout may hold.
    using RejectTest = int (*)(UINT elements);

    // The six body arrangements.
    enum EMode
    {
        kOneBox,
        kTwoAcross,
        kTwoDown,
        kThreeStyleA,
        kThreeStyleB,
        kFourBoxes,
    };

    CDocumentFormWizard(LPCTSTR name, int kindNumber);

    // The logo, text, multi-part text, the animal's details, its picture, its ancestors and its circular
    // ancestors, with their rules: what the record types whose forms are about one animal offer.
    void SetDefaultElements();
    // Generates every layout, on first use.
    void LoadEntries() override;
    // Composes one layout from element descriptors (empty ones absent) and registers it; an empty
    // printer/paper name takes the mode's own (landscape for four head boxes).
    void ComposeLayout(LPCTSTR printerPaper, int headHeight, const CStringArray& head, int mode,
                       const CStringArray& body);

    CStringArray m_elements;
    // The element that goes with each one in three- and four-box bodies.
    std::vector<int> m_partners;
    int m_nHighestElement = -1;
    UINT m_notRepeatedInHead = 0;
    UINT m_notRepeatedInBody = 0;
    UINT m_notInBoth = 0;
    UINT m_notInBody = 0;
    UINT m_notInHead = 0;
    UINT m_firstInHead = 0;
    UINT m_secondInHead = 0;
    UINT m_thirdInHead = 0;
    UINT m_fourthInHead = 0;
    RejectTest m_reject = nullptr;

private:
    // A box made from an element descriptor, with the name the layout names show for it.
    struct SElementBox
    {
        std::unique_ptr<CFormBox> box;
        CString displayName;
    };

    BOOL Rejects(UINT elements) const { return m_reject && m_reject(elements) != 0; }
    void AddLayouts(const std::vector<std::vector<int>>& heads, int mode, const std::vector<int>& body);
    // The box of the descriptor, read once: the thousands of layouts copy it rather than read the
    // descriptor again each time. None for a descriptor that describes no box.
    const SElementBox* FindElementBox(const CString& descriptor);

    std::map<std::string, SElementBox> m_elementBoxes;
};

// Files the "Custom Form" wizard with its one style, "FixedStyle", and its elements: those `addElements`
// gives it, or the default elements.
void AddCustomDocumentFormType(CRecordSchema& schema,
                               void (*addElements)(CDocumentFormWizard& wizard) = nullptr);
