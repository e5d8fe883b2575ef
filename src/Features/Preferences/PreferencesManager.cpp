#include "Features/Preferences/PreferencesManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QString kAfterCaptureActionsKey = CaptureSettingKeys::afterCaptureActions.name();

void logPreferences(DiagnosticLogger& logger, DiagnosticLogLevel level, const QString& message, const DiagnosticContext& context = {},
                    std::source_location where = std::source_location::current())
{
    logger.log(level, DiagnosticLogCategory::preferences, message, context, where);
}

// Decodes an object of objects of Booleans; nullopt when the data has any other shape.
std::optional<QJsonObject> decodeMatrix(const QByteArray& data, QString& problem)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    if (err.error != QJsonParseError::NoError) {
        problem = err.errorString();
        return std::nullopt;
    }
    if (!doc.isObject()) {
        problem = u"the matrix is not a JSON object"_s;
        return std::nullopt;
    }
    const QJsonObject outer = doc.object();
    for (auto row = outer.begin(); row != outer.end(); ++row) {
        if (!row.value().isObject()) {
            problem = u"the row \"%1\" is not a JSON object"_s.arg(row.key());
            return std::nullopt;
        }
        const QJsonObject inner = row.value().toObject();
        for (auto cell = inner.begin(); cell != inner.end(); ++cell) {
            if (!cell.value().isBool()) {
                problem = u"the cell \"%1\".\"%2\" is not a Boolean"_s.arg(row.key(), cell.key());
                return std::nullopt;
            }
        }
    }
    return outer;
}

} // namespace

PreferencesManager::PreferencesManager(UserDefaults& defaults, DiagnosticLogger& logger, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_logger(logger)
{
    loadAfterCaptureActions();
}

PreferencesManager& PreferencesManager::shared()
{
    static PreferencesManager* manager = new PreferencesManager(UserDefaults::shared(), DiagnosticLogger::shared());
    return *manager;
}

bool PreferencesManager::defaultValue(AfterCaptureAction action, CaptureType)
{
    return action == AfterCaptureAction::save;
}

bool PreferencesManager::isActionEnabled(AfterCaptureAction action, CaptureType type) const
{
    if (auto row = m_matrix.find(action); row != m_matrix.end())
        if (auto cell = row->second.find(type); cell != row->second.end())
            return cell->second;
    return defaultValue(action, type);
}

void PreferencesManager::setAction(AfterCaptureAction action, CaptureType type, bool enabled)
{
    m_matrix[action][type] = enabled;
    logPreferences(m_logger, DiagnosticLogLevel::info, u"After-capture action changed"_s,
                   {{u"action"_s, toRaw(action).toString()},
                    {u"captureType"_s, toRaw(type).toString()},
                    {u"enabled"_s, enabled}});
    saveAfterCaptureActions();
    emit afterCaptureActionsChanged();
}

void PreferencesManager::setAfterCaptureActions(Matrix matrix)
{
    m_matrix = std::move(matrix);
    emit afterCaptureActionsChanged();
}

void PreferencesManager::loadAfterCaptureActions()
{
    const std::optional<QByteArray> data = m_defaults.data(kAfterCaptureActionsKey);
    if (!data) {
        initializeDefaults();
        return;
    }
    QString problem;
    const std::optional<QJsonObject> outer = decodeMatrix(*data, problem);
    if (!outer) {
        m_logger.logError(DiagnosticLogCategory::preferences, DiagnosticErrorInfo{u"DecodingError"_s, 0, problem, {}},
                          u"Failed to decode after-capture actions; using defaults"_s, {{u"dataBytes"_s, data->size()}});
        initializeDefaults();
        return;
    }
    for (auto row = outer->begin(); row != outer->end(); ++row) {
        const auto action = afterCaptureActionFromRaw(row.key());
        if (!action) {
            logPreferences(m_logger, DiagnosticLogLevel::warning, u"Unknown after-capture action ignored"_s, {{u"action"_s, row.key()}});
            continue;
        }
        const QJsonObject inner = row.value().toObject();
        for (auto cell = inner.begin(); cell != inner.end(); ++cell) {
            const auto type = captureTypeFromRaw(cell.key());
            if (!type) {
                logPreferences(m_logger, DiagnosticLogLevel::warning, u"Unknown after-capture capture type ignored"_s,
                               {{u"captureType"_s, cell.key()}});
                continue;
            }
            m_matrix[*action][*type] = cell.value().toBool();
        }
    }
    logPreferences(m_logger, DiagnosticLogLevel::debug, u"After-capture actions loaded"_s,
                   {{u"actionCount"_s, qint64(m_matrix.size())}});
}

void PreferencesManager::initializeDefaults()
{
    for (AfterCaptureAction action : kAfterCaptureActions) {
        auto& row = m_matrix[action];
        row.clear();
        for (CaptureType type : kCaptureTypes)
            row[type] = defaultValue(action, type);
    }
    logPreferences(m_logger, DiagnosticLogLevel::debug, u"After-capture action defaults initialized"_s);
}

void PreferencesManager::saveAfterCaptureActions()
{
    // Encoding a map of Booleans cannot fail; the store keeps exactly the cells in memory.
    QJsonObject outer;
    for (const auto& [action, row] : m_matrix) {
        QJsonObject inner;
        for (const auto& [type, enabled] : row)
            inner[toRaw(type).toString()] = enabled;
        outer[toRaw(action).toString()] = inner;
    }
    m_defaults.set(kAfterCaptureActionsKey, QJsonDocument(outer).toJson(QJsonDocument::Compact));
}
