#pragma once
// The description of the Select Genotype window that a genetics configuration gives in its
// "selectgenotype" lines: one element per line (a page tab, a chooser of alleles, a button or menu that
// runs actions, or one of the three result displays), read from the line's attributes and option
// letters. An element describes the field it adds to the window in a CGenotypeFieldSpec, which the
// window turns into its controls, and a chooser translates between its choices and the genotype.

#include "records/genetics/engine/GenotypeActions.h"
#include "records/genetics/engine/Genotype.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CGeneticsConfigParser;

// The layout options of a field of the generic entry window that the elements set.
enum : DWORD
{
    kGenotypeFieldLabelAbove = 0x1,
    kGenotypeFieldThreeState = 0x4,
    kGenotypeFieldRadiosAcross = 0x800,
    kGenotypeFieldGrouped = 0x10,
    kGenotypeFieldRadios = 0x10000,
    kGenotypeFieldList = 0x20000,
    kGenotypeFieldDisabled = 0x80000,
    kGenotypeFieldMenuButton = 0x200000,
    // Read-only, lowered and allowed to stay empty: the result displays.
    kGenotypeFieldDisplay = 0x104004,
};

// The field an element adds: its kind, texts, options and first value.
struct CGenotypeFieldSpec
{
    enum
    {
        kText,      // one line, 60 characters wide
        kMultiLine, // 60 characters wide, 3 lines
        kCheckBox,  // the label is the box's own text; the initial index is its state
        kChoice,    // radio buttons or a drop-down list of the names
        kButton,    // a push button, or a menu button with kGenotypeFieldMenuButton
    };
    int m_nKind = kText;
    CString m_strLabel;
    CString m_strHelp;
    CString m_strGroup;
    DWORD m_nOptions = 0;
    CStringArray m_names;
    int m_nInitialIndex = 0;
    // A list with other values: beside it an edit shows each choice's genotype text (m_otherTexts),
    // or the text typed; when m_bUseText, the field starts at m_strText (a name, or a typed text).
    bool m_bOtherValues = false;
    bool m_bUseText = false;
    CString m_strText;
    CStringArray m_otherTexts;
    int m_nEditWidth = 0;
    CString m_strOtherHelp;
};

class CGenotypeElement
{
public:
    enum EType
    {
        kTab,
        kSpecified,
        kPhenotype,
        kAssumed,
        kChoice,
        kButton,
        kMenu,
    };

    virtual ~CGenotypeElement() = default;
    virtual std::unique_ptr<CGenotypeElement> Clone() const = 0;
    virtual EType GetType() const = 0;
    // Takes the attributes it knows out of the words; the message is empty when all is well.
    virtual CString ParseAttributes(const CGeneticsConfigParser& section, std::vector<CString>& words);
    // Whether the element adds a field for an animal of the sex (0 female, 1 male, 2 unknown).
    virtual bool AppliesTo(const CGeneticsConfigParser& section, int sex) const;
    // Describes the element's field and adds the genes it sets to the covered genes; false when it adds
    // none.
    virtual bool DescribeField(const CGeneticsConfigParser& section, int sex, const CGenotype& working,
                               std::vector<UINT>& coveredGenes, const CString& defaultGroup,
                               CGenotypeFieldSpec& field);

    // Unknown option letters, in the order met.
    const CString& GetUnknownLetters() const { return m_strUnknownLetters; }

protected:
    CString m_strUnknownLetters;
};

// Reads one "selectgenotype" line (its words, the keyword first) of the section; null with the line's
// message (the line label already in it) on failure.
std::unique_ptr<CGenotypeElement> ParseGenotypeElement(const CGeneticsConfigParser& section,
                                                       const std::vector<CString>& words,
                                                       const CString& lineLabel, CString& error);

class CGenotypeTabElement : public CGenotypeElement
{
public:
    std::unique_ptr<CGenotypeElement> Clone() const override;
    EType GetType() const override { return kTab; }
    CString ParseAttributes(const CGeneticsConfigParser& section, std::vector<CString>& words) override;

    CString m_strLabel;
    CString m_strGroup;
};

// The elements that add a field: the result displays and the controls.
class CGenotypeFieldElement : public CGenotypeElement
{
public:
    CString ParseAttributes(const CGeneticsConfigParser& section, std::vector<CString>& words) override;
    bool AppliesTo(const CGeneticsConfigParser& section, int sex) const override;

    DWORD m_nOptions = 0;
    CString m_strHelp;
    CString m_strGroup;
    CString m_strFlags;
};

// The specified genotype, the computed phenotype and the assumed genotype.
class CGenotypeDisplayElement : public CGenotypeFieldElement
{
public:
    explicit CGenotypeDisplayElement(EType type) : m_type(type) {}
    std::unique_ptr<CGenotypeElement> Clone() const override;
    EType GetType() const override { return m_type; }
    bool DescribeField(const CGeneticsConfigParser& section, int sex, const CGenotype& working,
                       std::vector<UINT>& coveredGenes, const CString& defaultGroup,
                       CGenotypeFieldSpec& field) override;

private:
    EType m_type;
};

// The display the window adds itself when the description places none.
CGenotypeFieldSpec DescribeDisplayField(CGenotypeElement::EType type, DWORD options);

// The elements with a label and the sex letters.
class CGenotypeControlElement : public CGenotypeFieldElement
{
public:
    CString ParseAttributes(const CGeneticsConfigParser& section, std::vector<CString>& words) override;
    bool AppliesTo(const CGeneticsConfigParser& section, int sex) const override;

    CString m_strLabel;
    bool m_bDisabledForMales = false;   // "f"
    bool m_bDisabledForFemales = false; // "m"
    bool m_bFemaleOnly = false;         // "F"
    bool m_bMaleOnly = false;           // "M"

protected:
    bool HasSexLetter() const
    {
        return m_bDisabledForMales || m_bDisabledForFemales || m_bFemaleOnly || m_bMaleOnly;
    }
    // The common start of describing a control's field; false when it does not apply.
    bool StartField(const CGeneticsConfigParser& section, int sex, const CString& defaultGroup,
                    CGenotypeFieldSpec& field) const;
};

class CGenotypeChoiceElement : public CGenotypeControlElement
{
public:
    enum EPresentation
    {
        kCheckBox,
        kRadios,
        kList,
    };

    std::unique_ptr<CGenotypeElement> Clone() const override;
    EType GetType() const override { return kChoice; }
    CString ParseAttributes(const CGeneticsConfigParser& section, std::vector<CString>& words) override;
    bool DescribeField(const CGeneticsConfigParser& section, int sex, const CGenotype& working,
                       std::vector<UINT>& coveredGenes, const CString& defaultGroup,
                       CGenotypeFieldSpec& field) override;

    // The first choice one of whose alternatives the genotype matches; -1 for none.
    int FindMatchingChoice(const CGeneticsConfigParser& section, const CGenotype& genotype) const;
    // What the field should show for the genotype: a check box's index (index >= 0), or a name or typed
    // text (text). False when the field stays as it is.
    bool GetShownValue(const CGeneticsConfigParser& section, const CGenotype& genotype, int& index,
                       CString& text) const;
    // The alleles of the choice the field shows: a check box's index, else the field's text.
    const CGenotype& GetChosenAlleles(const CGeneticsConfigParser& section, int checkIndex,
                                      const CString& fieldText);
    // The genotype's entries of the covered genes as a typed other value would be written.
    CString FormatOtherValue(const CGeneticsConfigParser& section, const CGenotype& genotype) const;

    bool HasOtherValues() const { return m_bOtherValues && m_nPresentation == kList; }
    int GetChoiceCount() const { return int(m_names.GetSize()); }

    bool m_bAssumedChoice = false;   // "u"
    bool m_bGenotypeInNames = false; // "g"
    bool m_bOtherValues = false;     // "o"
    bool m_bSorted = false;          // "s"
    // Each choice's alternatives, the first being what the choice selects.
    std::vector<std::vector<CGenotype>> m_choices;
    CStringArray m_names;
    int m_nDefaultChoice = -1;
    int m_nAssumedIndex = -1;
    int m_nPresentation = kRadios;
    CString m_strOtherHelp;

    // Set when the field is described for a window.
    std::vector<UINT> m_coveredGenes;
    bool m_bSinglePolygene = false;
    CGenotype m_typedValue;
    int m_nSex = 2; // unknown until described

private:
    CString ParseChoices(const CGeneticsConfigParser& section, const CString& value);
    void TakeChoiceLetters();
    CString FinishChoices(const CGeneticsConfigParser& section);
    int FormatOptions() const;
    int IndexOfName(const CString& name) const;
    CGenotype m_empty;
    // The last of "r", "R" and "l" in the flags: the presentation they force, -1 none.
    int m_nForcedPresentation = -1;
};

// The buttons and menus, which run actions when used.
class CGenotypeCommandElement : public CGenotypeControlElement
{
public:
    bool DescribeField(const CGeneticsConfigParser& section, int sex, const CGenotype& working,
                       std::vector<UINT>& coveredGenes, const CString& defaultGroup,
                       CGenotypeFieldSpec& field) override;
};

class CGenotypeButtonElement : public CGenotypeCommandElement
{
public:
    std::unique_ptr<CGenotypeElement> Clone() const override;
    EType GetType() const override { return kButton; }
    CString ParseAttributes(const CGeneticsConfigParser& section, std::vector<CString>& words) override;
    // Runs the click's actions: tested against the snapshot, changing the working genotype.
    void Act(const CGeneticsConfigParser& section, const CGenotype& snapshot, CGenotype& working) const;

    CGenotypeActionList m_onClick;
};

class CGenotypeMenuElement : public CGenotypeCommandElement
{
public:
    CGenotypeMenuElement() { m_nOptions |= kGenotypeFieldMenuButton; }
    std::unique_ptr<CGenotypeElement> Clone() const override;
    EType GetType() const override { return kMenu; }
    CString ParseAttributes(const CGeneticsConfigParser& section, std::vector<CString>& words) override;
    // Runs the actions of the chosen item (0 first); nothing for an item outside the list.
    void Act(const CGeneticsConfigParser& section, int item, const CGenotype& snapshot,
             CGenotype& working) const;

    std::vector<CGenotypeActionList> m_items;
};
