/*
 * Turns libjpeg errors into a stored message and a jump to m_recovery. Both exits find the manager
 * by casting info->err, which works because m_library is its first member.
 */
#include "pictures/JpegErrors.h"

#include <cstring>

namespace {

[[noreturn]] void JpegErrorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<CJpegErrorManager*>(info->err);
    info->err->format_message(info, manager->m_message);
    std::longjmp(manager->m_recovery, 1);
}

void JpegQuietOutput(j_common_ptr) {}

} // namespace

jpeg_error_mgr* InitJpegErrors(CJpegErrorManager& manager)
{
    jpeg_error_mgr* errors = jpeg_std_error(&manager.m_library);
    errors->error_exit = JpegErrorExit;
    errors->output_message = JpegQuietOutput;
    manager.m_message[0] = '\0';
    return errors;
}

void FailJpeg(j_common_ptr info, const char* message)
{
    auto* manager = reinterpret_cast<CJpegErrorManager*>(info->err);
    std::strncpy(manager->m_message, message, sizeof manager->m_message - 1);
    // strncpy adds no terminator when the message fills the space it is given.
    manager->m_message[sizeof manager->m_message - 1] = '\0';
    std::longjmp(manager->m_recovery, 1);
}
