#pragma once

#include "Services/Preferences/AfterCaptureAction.h"
#include "Services/Preferences/CaptureType.h"

#include <QWidget>

#include <map>
#include <utility>

class PreferencesManager;
class QCheckBox;

// The grid of after-capture actions: one row per action, one switch per capture type, each
// reading and writing one cell of the manager's table. It follows the manager's changes.
class AfterCaptureMatrixView : public QWidget {
    Q_OBJECT
public:
    explicit AfterCaptureMatrixView(PreferencesManager& manager, QWidget* parent = nullptr);

    // Opening the editor after a recording is never offered.
    static bool isCellEnabled(AfterCaptureAction action, CaptureType type);
    static QString iconName(AfterCaptureAction action);
    static QString description(AfterCaptureAction action);
    static QString accessibilityLabel(AfterCaptureAction action, CaptureType type);

    QCheckBox* cell(AfterCaptureAction action, CaptureType type) const;

private:
    void refresh();

    PreferencesManager& m_manager;
    std::map<std::pair<AfterCaptureAction, CaptureType>, QCheckBox*> m_cells;
};
