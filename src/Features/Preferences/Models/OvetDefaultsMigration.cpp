#include "Features/Preferences/Models/OvetDefaultsMigration.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/MenuBar/MenuBarSettings.h"
#include "Services/Migration/MigrationSettings.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

using namespace Qt::StringLiterals;

namespace OvetDefaultsMigration {

namespace {

bool g_didMigrateThisLaunch = false;

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A stored value against a former one: texts by text; a number against a Boolean by its truth.
bool isEqual(const QVariant& stored, const QVariant& legacy)
{
    if (stored.typeId() == QMetaType::QString && legacy.typeId() == QMetaType::QString)
        return stored.toString() == legacy.toString();
    if (isNumber(stored) && legacy.typeId() == QMetaType::Bool) {
        const bool truth = stored.typeId() == QMetaType::Bool ? stored.toBool() : stored.toDouble() != 0.0;
        return truth == legacy.toBool();
    }
    return false;
}

// The stored matrix when it is a JSON object of objects of Booleans; none otherwise.
std::optional<ActionMatrix> decodeMatrix(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    ActionMatrix matrix;
    const QJsonObject object = document.object();
    for (auto action = object.begin(); action != object.end(); ++action) {
        if (!action.value().isObject())
            return std::nullopt;
        auto& row = matrix[action.key()];
        const QJsonObject cells = action.value().toObject();
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            if (!cell.value().isBool())
                return std::nullopt;
            row[cell.key()] = cell.value().toBool();
        }
    }
    return matrix;
}

} // namespace

const std::array<LegacyDefault, 10>& legacyDefaults()
{
    static const std::array<LegacyDefault, 10> list{{
        {GeneralSettingKeys::playSounds.key, true},
        {QuickAccessSettingKeys::playSounds.key, true},
        {QuickAccessSettingKeys::enabled.key, true},
        {CaptureSettingKeys::autoDetectWindowUnderCursor.key, false},
        {CaptureSettingKeys::showMagnifierByDefault.key, false},
        {CaptureSettingKeys::ocrSuccessNotification.key, true},
        {RecordingSettingKeys::rememberLastArea.key, true},
        {RecordingSettingKeys::format.key, u"mov"_s},
        {CaptureSettingKeys::dadevovizaFileNameTemplate.key, u"DidoRazozavoru_{datetime}_{ms}"_s},
        {RecordingSettingKeys::fileNameTemplate.key, u"DidoRazozavoru_Recording_{datetime}"_s},
    }};
    return list;
}

const ActionMatrix& legacyAfterCaptureActions()
{
    static const ActionMatrix matrix{
        {u"save"_s, {{u"dadevoviza"_s, true}, {u"recording"_s, true}}},
        {u"copyFile"_s, {{u"dadevoviza"_s, true}, {u"recording"_s, true}}},
        {u"showQuickAccess"_s, {{u"dadevoviza"_s, true}, {u"recording"_s, true}}},
        {u"openAnnotate"_s, {{u"dadevoviza"_s, false}, {u"recording"_s, false}}},
    };
    return matrix;
}

const QStringList& legacyMenuBarItemOrder()
{
    static const QStringList order{
        u"captureArea"_s,     u"captureAreaAnnotate"_s, u"captureApplication"_s,  u"captureFullscreen"_s,
        u"captureActiveWindow"_s, u"scrollingCapture"_s, u"captureOCR"_s,         u"captureSmartElement"_s,
        u"captureObjectCutout"_s, u"recordScreen"_s,     u"recordApplication"_s,   u"openAnnotate"_s,
        u"combineImages"_s,   u"editVideo"_s,           u"cloudUploads"_s,        u"openHistory"_s,
        u"shortcutList"_s,
    };
    return order;
}

bool run(UserDefaults& defaults)
{
    if (defaults.get(MigrationSettingKeys::ovetDefaultsDone))
        return false;
    bool changed = false;
    for (const LegacyDefault& legacy : legacyDefaults()) {
        // Only a stored value: a registered default is no former built-in value of the user's.
        const QString key = legacy.key.toString();
        const QVariant stored = defaults.hasStoredValue(key) ? defaults.value(key) : QVariant();
        if (stored.isValid() && isEqual(stored, legacy.legacyValue)) {
            defaults.remove(key);
            changed = true;
        }
    }
    const QString matrixKey = CaptureSettingKeys::afterCaptureActions.name();
    if (const auto data = defaults.data(matrixKey)) {
        if (const auto matrix = decodeMatrix(*data); matrix && *matrix == legacyAfterCaptureActions()) {
            defaults.remove(matrixKey);
            changed = true;
        }
    }
    if (const auto hidden = defaults.stored(MenuBarSettingKeys::hiddenItems); hidden && hidden->isEmpty()) {
        defaults.remove(MenuBarSettingKeys::hiddenItems);
        changed = true;
    }
    if (const auto order = defaults.stored(MenuBarSettingKeys::itemOrder); order && *order == legacyMenuBarItemOrder()) {
        defaults.remove(MenuBarSettingKeys::itemOrder);
        changed = true;
    }
    g_didMigrateThisLaunch = changed;
    defaults.set(MigrationSettingKeys::ovetDefaultsDone, true);
    return changed;
}

bool didMigrateThisLaunch()
{
    return g_didMigrateThisLaunch;
}

} // namespace OvetDefaultsMigration
