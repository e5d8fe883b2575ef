#pragma once

#include "Services/FileAccess/ScopedAccess.h"

#include <QString>

// What the after-capture handler and the temporary-capture manager need of the export folder,
// so that another implementation can be given to them.
class SandboxFileAccessing {
public:
    virtual ~SandboxFileAccessing() = default;
    // The export folder to use now.
    virtual QString resolvedExportDirectoryURL() = 0;
    // Begins access to a file or folder; the caller stops it.
    virtual ScopedAccess beginAccessingURL(const QString& path) = 0;
};
