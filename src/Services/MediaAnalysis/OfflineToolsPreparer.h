#pragma once

#include <QString>

class FeatureAvailability;

// Warms up on-device text recognition and QR detection for a language.
class OfflineToolsPreparer {
public:
    explicit OfflineToolsPreparer(const FeatureAvailability& availability);

    static OfflineToolsPreparer& shared();
    // Not built yet: says so.
    void start(const QString& preferredLanguageIdentifier);

private:
    const FeatureAvailability& m_availability;
};
