#pragma once

#include <QString>

#include <optional>

class UserDefaults;

// Brings an installation that still carries the legacy brand over to the current names: the two
// file-name templates when they still hold the legacy defaults, the legacy Desktop folder
// "Pelcam" (moved or merged into "Vuro Dezavovuru" while the export location names it) and the
// captures named "Pelcam_…" inside the current default folder. Every step tests its own
// precondition, so a second run finds nothing to do.
//
// Files are only ever renamed within the Desktop folder's file system, each in one step that
// never replaces an existing name: a taken name gets " (Migrated n)" before its extension. When a
// move fails the run stops with that error; the file keeps its name and the export location still
// names its folder, so the next launch tries again. The templates are rewritten first, whatever
// the files do. Logs nothing; the caller logs the result. Runs on
// the caller's thread.
class LegacyBrandingMigration {
public:
    struct Error {
        QString message;
        int code = 0;  // errno of the failed file operation
        QString description() const { return message; }
    };
    struct Result {
        // A template, the export location or a capture name was changed.
        bool didMigrate = false;
        // What stopped the folder move or the capture-name pass.
        std::optional<Error> error;
    };

    static constexpr QLatin1StringView legacyScreenshotTemplate{"Pelcam_{datetime}_{ms}"};
    static constexpr QLatin1StringView legacyRecordingTemplate{"Pelcam_Recording_{datetime}"};
    static constexpr QLatin1StringView legacyFolderName{"Pelcam"};
    static constexpr QLatin1StringView currentFolderName{"Vuro Dezavovuru"};

    // `desktopDirectory`: the user's Desktop folder; none: the system's, else the home folder.
    static Result run(UserDefaults& defaults, const std::optional<QString>& desktopDirectory = std::nullopt);

    // The first free name for `wanted`: "<base> (Migrated n)[.<extension>]", n = 1, 2, …
    static QString availableMigrationURL(const QString& wanted);
    // Whether two folder paths name the same folder: the same standardized path, or both existing
    // as one and the same folder (as on a case-insensitive file system).
    static bool pathsReferToSameLocation(const QString& a, const QString& b);
};
