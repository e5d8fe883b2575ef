#pragma once

#include <QString>

#include <optional>

class FeatureAvailability;
class UserDefaults;

// Brings old templates, the old export folder and old capture names over to the current names.
class LegacyBrandingMigration {
public:
    struct Error {
        QString message;
        QString description() const { return message; }
    };
    struct Result {
        bool didMigrate = false;
        std::optional<Error> error;
    };
    // Not built yet: migrates nothing, says so, and reports no error.
    static Result run(UserDefaults& defaults, const FeatureAvailability& availability,
                      const std::optional<QString>& desktopDirectory = std::nullopt);
};
