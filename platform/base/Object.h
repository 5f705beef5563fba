#pragma once
// CObject and run-time class information: every class that is created by name or stored in a
// file carries a CRuntimeClass, registered at start-up so that a stored class name finds it.

#include "platform/base/Types.h"

class CArchive;
class CObject;

// A schema with this bit set accepts stored objects of any schema; the reader asks for it.
inline constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
// The schema of classes that can be created by name but not stored.
inline constexpr UINT NO_SCHEMA = 0xFFFFu;

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;

    // Creates an object of the class; the memory exception when it cannot be created by name.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // The registered class of exactly this name (case-sensitive), or nullptr.
    static CRuntimeClass* FromName(LPCSTR className);
};

// Registers a class for look-up by name; one static object per class, made by the IMPLEMENT macros.
struct CRuntimeClassRegistrar
{
    explicit CRuntimeClassRegistrar(CRuntimeClass* runtimeClass);
};

class CObject
{
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    // Reports, through CArchive::CountBytes, the bytes the object will store; nothing by default.
    virtual void CountStoredBytes(CArchive& ar);

    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)                                                                                 \
public:                                                                                                      \
    static CRuntimeClass class##cls;                                                                         \
    static CRuntimeClass* GetThisClass()                                                                     \
    {                                                                                                        \
        return &class##cls;                                                                                  \
    }                                                                                                        \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls)                                                                               \
    DECLARE_DYNAMIC(cls)                                                                                     \
    static CObject* CreateObject();

#define DECLARE_SERIAL(cls) DECLARE_DYNCREATE(cls)

#define PELLIDOR_IMPLEMENT_RUNTIMECLASS(cls, base, schema, create)                                           \
    CRuntimeClass cls::class##cls = {#cls, int(sizeof(cls)), schema, create, RUNTIME_CLASS(base)};           \
    CRuntimeClass* cls::GetRuntimeClass() const                                                              \
    {                                                                                                        \
        return RUNTIME_CLASS(cls);                                                                           \
    }                                                                                                        \
    static CRuntimeClassRegistrar g_runtimeClassRegistrar##cls(RUNTIME_CLASS(cls));

#define IMPLEMENT_DYNAMIC(cls, base) PELLIDOR_IMPLEMENT_RUNTIMECLASS(cls, base, NO_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                                                                       \
    CObject* cls::CreateObject()                                                                             \
    {                                                                                                        \
        return new cls;                                                                                      \
    }                                                                                                        \
    PELLIDOR_IMPLEMENT_RUNTIMECLASS(cls, base, NO_SCHEMA, cls::CreateObject)

#define IMPLEMENT_SERIAL(cls, base, schema)                                                                  \
    CObject* cls::CreateObject()                                                                             \
    {                                                                                                        \
        return new cls;                                                                                      \
    }                                                                                                        \
    PELLIDOR_IMPLEMENT_RUNTIMECLASS(cls, base, schema, cls::CreateObject)

template <class T> T* DynamicDowncast(CObject* object)
{
    return object && object->IsKindOf(T::GetThisClass()) ? static_cast<T*>(object) : nullptr;
}
template <class T> const T* DynamicDowncast(const CObject* object)
{
    return object && object->IsKindOf(T::GetThisClass()) ? static_cast<const T*>(object) : nullptr;
}
#define DYNAMIC_DOWNCAST(cls, object) DynamicDowncast<cls>(object)
