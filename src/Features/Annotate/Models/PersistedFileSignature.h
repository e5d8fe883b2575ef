#pragma once

#include <QString>
#include <QtGlobal>

// What identifies one state of an image file: a session is restored only onto the file whose
// signature it recorded.
struct PersistedFileSignature {
    qint64 fileSize = 0;                // bytes
    qint64 modifiedAtMilliseconds = 0;  // since 1970-01-01 UTC
    QString pathExtension;              // lower case; empty when the name has none

    friend bool operator==(const PersistedFileSignature&, const PersistedFileSignature&) = default;
};
