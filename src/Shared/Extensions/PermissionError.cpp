#include "Shared/Extensions/PermissionError.h"

bool isPermissionDenied(const std::error_code& error)
{
    const std::error_category& category = error.category();
    if (category != std::generic_category() && category != std::system_category())
        return false;
    return error.value() == EACCES || error.value() == EPERM || error.value() == EROFS;
}

bool isPermissionDenied(QFileDevice::FileError error)
{
    return error == QFileDevice::PermissionsError;
}
