/*
 * Keeps the table that finds a run-time class by its name, and tells kinship by following base
 * pointers. Registrars fill the table as they are constructed, and FromName reads it under the
 * same lock. CObject's queries go through the virtual GetRuntimeClass, so they answer for the most
 * derived class that overrides it.
 */
#include "platform/base/Object.h"

#include "platform/base/Exception.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

struct ClassList
{
    std::mutex lock;
    std::map<std::string, CRuntimeClass*> byName;
};

ClassList& Classes()
{
    // Made at the first call, because registrars in other source files may run before this file's
    // statics are constructed.
    static ClassList classes;
    return classes;
}

} // namespace

CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), NO_SCHEMA, nullptr, nullptr};

CRuntimeClassRegistrar::CRuntimeClassRegistrar(CRuntimeClass* runtimeClass)
{
    ClassList& classes = Classes();
    std::lock_guard<std::mutex> guard(classes.lock);
    // A class registered later under the same name replaces the earlier one.
    classes.byName[runtimeClass->m_lpszClassName] = runtimeClass;
}

CObject* CRuntimeClass::CreateObject() const
{
    if (!m_pfnCreateObject) AfxThrowMemoryException();
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base) return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (!className) return nullptr;
    ClassList& classes = Classes();
    std::lock_guard<std::mutex> guard(classes.lock);
    const auto found = classes.byName.find(className);
    return found == classes.byName.end() ? nullptr : found->second;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&) {}

void CObject::CountStoredBytes(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != NO_SCHEMA;
}
