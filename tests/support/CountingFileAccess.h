#pragma once

#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/FileAccess/ScopedAccess.h"

#include <QString>

// File access that grants everything and counts its brackets.
struct CountingFileAccess : SandboxFileAccessing {
    int begun = 0;
    int stopped = 0;
    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override
    {
        ++begun;
        return ScopedAccess(path, path, true, [this](const QString&) { ++stopped; });
    }
};
