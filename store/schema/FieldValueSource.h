#pragma once
// What the field families and the schema read and change in a record: the value of one field in one
// value set. The record object of the record store supplies it, so that the families and the schema
// need not know the record store.

class CFieldType;

class CFieldValueSource
{
public:
    virtual ~CFieldValueSource() = default;
    // A missing value object is made empty; null for a field the record's type does not have and for
    // a field whose kind has no value class in the program yet.
    virtual CFieldType* GetTypedFieldValue(int fieldId, int valueSet) = 0;
    // Null when the chosen slot holds no value object or the type has no such field; creates nothing.
    virtual CFieldType* PeekFieldValue(int fieldId, int valueSet) const = 0;
    // The current value, made when missing, with its earlier value saved first when the record
    // tracks changes; callers change the value through it.
    virtual CFieldType* GetFieldValueForEdit(int fieldId) = 0;
};
