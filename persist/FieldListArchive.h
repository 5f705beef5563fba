#pragma once
// Writing or reading a list of an object's fields through the archive in one call, as the small
// serialisable classes do in their Serialize. Each value passes through the archive exactly as a
// single value of its type would, check value included.

#include "platform/base/Archive.h"

// For each field in the list's order: loading reads a 32-bit value into the field, storing writes
// the field. Returns the number of fields handled.
template <class T> int SerializeDwordFields(CArchive& ar, DWORD T::*const* fields, int count, T& object)
{
    for (int i = 0; i < count; ++i) {
        if (ar.IsLoading())
            ar >> object.*fields[i];
        else
            ar << object.*fields[i];
    }
    return count;
}

// The same for signed 32-bit fields.
template <class T> int SerializeIntFields(CArchive& ar, int T::*const* fields, int count, T& object)
{
    for (int i = 0; i < count; ++i) {
        if (ar.IsLoading()) {
            LONG value;
            ar >> value;
            object.*fields[i] = int(value);
        } else {
            ar << LONG(object.*fields[i]);
        }
    }
    return count;
}

// The same for text fields, as archive texts.
template <class T> int SerializeTextFields(CArchive& ar, CString T::*const* fields, int count, T& object)
{
    for (int i = 0; i < count; ++i) {
        if (ar.IsLoading())
            ar.ReadString(object.*fields[i]);
        else
            ar.WriteString(object.*fields[i]);
    }
    return count;
}
