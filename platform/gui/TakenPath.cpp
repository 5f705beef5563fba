/*
 * Defines the special members here, where QPainterPath is complete, as unique_ptr's deleter
 * requires; a moved-from path counts as empty.
 */
#include "platform/gui/TakenPath.h"

#include <QPainterPath>

CTakenPath::CTakenPath() = default;
CTakenPath::~CTakenPath() = default;
CTakenPath::CTakenPath(CTakenPath&& other) noexcept = default;
CTakenPath& CTakenPath::operator=(CTakenPath&& other) noexcept = default;

bool CTakenPath::IsEmpty() const
{
    return !m_path || m_path->elementCount() == 0;
}
