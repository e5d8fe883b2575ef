#pragma once

#include <QString>

#include <functional>

// Whether captures can be saved in a folder: it exists and a file can be made in it, or it is
// missing and the nearest existing folder above it takes new entries (the folder is made at the
// first save). A file in the way on the path answers false. File system only, any thread.
class FolderWritability {
public:
    // Whether a new entry can be made in the existing folder `folder`; the real one makes and
    // removes a temporary file there (a permission bit check would say yes to root).
    using CanCreateIn = std::function<bool(const QString& folder)>;

    explicit FolderWritability(CanCreateIn canCreateIn = {});

    bool isWritableOrCreatable(const QString& folder) const;

    static bool canCreateFileIn(const QString& folder);

private:
    CanCreateIn m_canCreateIn;
};
