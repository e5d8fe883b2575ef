#pragma once

#include <QFileDevice>

#include <system_error>

// Whether an error says the program lacks the permission for a file operation. Only the error
// itself is examined, never an error it wraps.

// POSIX errors: EACCES (access denied), EPERM (operation not permitted) and EROFS (a read-only
// file system, which no permission can make writable), in the generic or the
// system category. Codes of other categories never count, whatever their number.
bool isPermissionDenied(const std::error_code& error);
// Qt's file errors: PermissionsError (no permission to read or to write the file).
bool isPermissionDenied(QFileDevice::FileError error);
