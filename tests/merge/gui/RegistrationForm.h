/*
 * Builds a form with one box of merge items in code and returns it as text, so a test can load it
 * the way it would load a stored form. Items are placed in inches through AddItem, which hands
 * back a reference for setting the source, flags and anchor that differ from item to item. A
 * separate guard object installs the drawing of such boxes and takes it away again; it has to be
 * alive while the form is drawn.
 */
#pragma once
// A registration form of merge fields for the test register's records: the record's name in a frame,
// its flag ticked, a printed word encircled, its number one digit to a cell, a date asked at print
// time, a line that refers to two other items and a hidden item; and the merge-fields box installed for
// as long as a test needs it.

#include "merge/MergeFieldsBox.h"
#include "merge/MergeKinds.h"
#include "merge/gui/MergeFieldsPainter.h"
#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <memory>

namespace registration_form {

inline CMergeItem& AddItem(CMergeFieldsBox& box, const char* id, int mergeType, int rendition, double x,
                           double y, double w, double h)
{
    auto item = std::make_unique<CMergeItem>();
    item->m_strId = id;
    item->m_nMergeType = mergeType;
    item->m_nRendition = rendition;
    item->m_x = MergeItemInches(x);
    item->m_y = MergeItemInches(y);
    item->m_w = MergeItemInches(w);
    item->m_h = MergeItemInches(h);
    item->m_strStyleName = "DejaVu Sans,14";
    // Taken before the move: ownership passes to the box but the item stays where it is, so the
    // reference holds as long as the box keeps the item.
    CMergeItem& added = *item;
    box.m_items.Add(std::move(item));
    return added;
}

inline void AddLabel(CMergeFieldsBox& box, const char* id, const char* text, double y)
{
    // Labels span 0.5 to 2.5 inches, ending where the column of values begins.
    AddItem(box, id, kMergeCustomText, kRenditionText, 0.5, y, 2, 0.4).m_sources.customText.m_strText = text;
}

// The registration form: labels on the left, the values on the right.
inline CString RegistrationForm()
{
    CDocForm form;
    form.m_settings.m_printerPaperName = CDocForm::kDefaultPrinterPaper;
    auto box = std::make_unique<CMergeFieldsBox>();
    CMergeItem& title = AddItem(*box, "Title", kMergeCustomText, kRenditionText, 0.5, 0.3, 6.5, 0.6);
    title.m_sources.customText.m_strText = "Registration of a Cavy";
    title.m_strStyleName = "DejaVu Sans,20,Bold";
    title.m_nAnchor = 0;

    AddLabel(*box, "NameLabel", "Name", 1.2);
    CMergeItem& name = AddItem(*box, "Name", kMergeFieldText, kRenditionText, 2.5, 1.2, 3, 0.4);
    // The field number sits above the low ten bits, which are left at 0 because no link is
    // followed.
    name.m_nFieldRef = DWORD(kTestText) << 10;
    name.m_nFlags = kMergeItemFramed;

    AddLabel(*box, "FlagLabel", "Registered", 1.9);
    CMergeItem& flag =
        AddItem(*box, "Registered", kMergeFieldFlag, kRenditionFlagGraphic, 2.5, 1.9, 0.4, 0.4);
    flag.m_nFieldRef = DWORD(kTestFlag) << 10;
    flag.m_nFlags = kMergeItemFramed;

    AddLabel(*box, "SexLabel", "Sex", 2.6);
    CMergeItem& boar = AddItem(*box, "Boar", kMergeCustomText, kRenditionText, 2.5, 2.6, 0.9, 0.4);
    boar.m_sources.customText.m_strText = "Boar";
    boar.m_nAnchor = 0;
    CMergeItem& sow = AddItem(*box, "Sow", kMergeCustomText, kRenditionText, 3.6, 2.6, 0.9, 0.4);
    sow.m_sources.customText.m_strText = "Sow";
    sow.m_nAnchor = 0;
    // Has the same rectangle as "Boar", so its circle goes round that word. The fixed text "Yes"
    // makes the flag true whatever the record holds.
    CMergeItem& circle = AddItem(*box, "IsBoar", kMergeCustomFlag, kRenditionFlagGraphic, 2.5, 2.6, 0.9, 0.4);
    circle.m_sources.customFlag.m_strText = "Yes";
    circle.m_flagRendition.m_nTrueGraphic = kGraphicEncircle;

    AddLabel(*box, "NumberLabel", "Number", 3.3);
    CMergeItem& number = AddItem(*box, "Number", kMergeFieldCount, kRenditionText, 2.5, 3.3, 2.4, 0.4);
    number.m_nFieldRef = DWORD(kTestNumber) << 10;
    // Six digits in cells of 0.4 inches without gaps fill the item's 2.4 inches exactly; a change
    // to one of these numbers needs the others changed too.
    number.m_sources.fieldCount.m_nMinDigits = 6;
    number.m_textRendition.m_nFlags |= kTextCells;
    number.m_textRendition.m_cellSize = MergeItemInches(0.4);
    number.m_textRendition.m_cellGap = MergeItemInches(0);
    number.m_nFlags = kMergeItemFramed;
    number.m_nAnchor = 0;

    AddLabel(*box, "DateLabel", "Date", 4.0);
    CMergeItem& date = AddItem(*box, "Date", kMergeAskDate, kRenditionText, 2.5, 4.0, 3, 0.4);
    date.m_sources.askDate.m_strPrompt = "Date of registration";

    CMergeItem& note = AddItem(*box, "Note", kMergeCustomText, kRenditionText, 0.5, 4.7, 6, 0.4);
    // Refers to the items "Name" and "Date" by their ids, so renaming either means changing this
    // text.
    note.m_sources.customText.m_strText = "?Name registered on ?Date";
    CMergeItem& hidden = AddItem(*box, "Secret", kMergeCustomText, kRenditionText, 0.5, 5.4, 6, 0.4);
    hidden.m_sources.customText.m_strText = "NEVER PRINTED";
    // The text is there to be searched for in the output, where a hidden item should leave no
    // trace.
    hidden.m_nFlags = kMergeItemHidden;
    // Ownership of the box goes to the form here, so all items must be set up before this.
    form.AddBox(std::move(box));
    return form.ToText();
}

// The destructor clears global hooks rather than restoring earlier ones, so two of these should
// not overlap: the first to end would switch off the drawing for both. It also clears a questions
// maker or designer that the test itself has set.
class CInstalledMergeBoxes
{
public:
    CInstalledMergeBoxes() { InstallMergeFieldsBoxDrawing(); }
    ~CInstalledMergeBoxes()
    {
        InstallFormBoxMaker('z', nullptr);
        InstallBoxKindPainter('z', nullptr);
        SetMergeQuestionsMaker(nullptr);
        SetMergeBoxDesigner(nullptr);
    }
};

} // namespace registration_form
