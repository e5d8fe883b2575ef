#pragma once

#include <QString>

// Warms up on-device text recognition and QR detection for a language.
class OfflineToolsPreparer {
public:
    static OfflineToolsPreparer& shared();
    // Not built yet: says so.
    void start(const QString& preferredLanguageIdentifier);
};
