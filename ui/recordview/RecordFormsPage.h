#pragma once
// What a forms pane or a form view does with the record a record view shows: the forms area and its
// forms views pass the record on to every form view they hold, which show it through their forms.

class CRecordIndex;
class CRegister;

class CRecordFormsPage
{
public:
    virtual ~CRecordFormsPage() = default;
    virtual void BindRecord(CRegister* reg, CRecordIndex* index, int record) = 0;
};
