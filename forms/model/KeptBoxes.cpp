#include "forms/model/KeptBoxes.h"

#include "persist/CommaText.h"

CKeptMergeFieldsBox::CKeptMergeFieldsBox()
{
    // "d", no items, no current item, an empty selection: the item list of a new merge-fields box.
    CStringArray itemList;
    itemList.Add("d");
    itemList.Add("0");
    itemList.Add("");
    itemList.Add(EncodeStringList(CStringArray()));
    CStringArray newItems;
    newItems.Add(EncodeStringList(itemList));
    m_kept.SetNewItems(newItems);
}
