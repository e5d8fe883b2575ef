#pragma once

#include "Services/Preferences/PreferencesProviding.h"

#include <QObject>

#include <map>

class DiagnosticLogger;
class UserDefaults;

// The after-capture action matrix: per capture type, which actions run once a capture is saved.
// Kept in memory and stored as compact JSON data under CaptureSettingKeys::afterCaptureActions; a cell never
// stored takes its built-in default (only "save" is on). Used on the GUI thread.
class PreferencesManager : public QObject, public PreferencesProviding {
    Q_OBJECT
public:
    using Matrix = std::map<AfterCaptureAction, std::map<CaptureType, bool>>;

    PreferencesManager(UserDefaults& defaults, DiagnosticLogger& logger, QObject* parent = nullptr);

    static PreferencesManager& shared();

    bool isActionEnabled(AfterCaptureAction action, CaptureType type) const override;
    // Sets the cell, logs the change and stores the whole matrix, even when the value is unchanged.
    void setAction(AfterCaptureAction action, CaptureType type, bool enabled);

    const Matrix& afterCaptureActions() const { return m_matrix; }
    void setAfterCaptureActions(Matrix matrix);

    static bool defaultValue(AfterCaptureAction action, CaptureType type);

signals:
    void afterCaptureActionsChanged();

private:
    void loadAfterCaptureActions();
    void saveAfterCaptureActions();
    void initializeDefaults();

    UserDefaults& m_defaults;
    DiagnosticLogger& m_logger;
    Matrix m_matrix;
};
