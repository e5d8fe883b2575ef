#pragma once

#include <QAnyStringView>
#include <QStringList>
#include <QVariant>

#include <array>
#include <map>
#include <utility>

class UserDefaults;

// A one-time clean-up of stored settings that still hold a former built-in value, so the current
// built-in value applies: ten single keys, the after-capture matrix and two menu-bar lists. Runs
// once per user (MigrationSettingKeys::ovetDefaultsDone), on the GUI thread at start-up, before the
// preferences manager is first used.
namespace OvetDefaultsMigration {

struct LegacyDefault {
    QAnyStringView key;
    QVariant legacyValue;  // a bool or a QString
};
// In the order examined.
const std::array<LegacyDefault, 10>& legacyDefaults();

// Action raw value → capture-type raw value → on.
using ActionMatrix = std::map<QString, std::map<QString, bool>>;
const ActionMatrix& legacyAfterCaptureActions();

// The former menu-bar item order, 17 identifiers.
const QStringList& legacyMenuBarItemOrder();

// Runs the clean-up unless the flag is set; whether it removed anything.
bool run(UserDefaults& defaults);

// Whether the run of this process removed anything; false until a run does the work.
bool didMigrateThisLaunch();

} // namespace OvetDefaultsMigration
