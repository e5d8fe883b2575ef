#pragma once

#include "Shared/Components/RecorderRowParts.h"

#include <QPointer>
#include <QWidget>

class DelayScheduler;
class KeyCapView;
class QCheckBox;
class QLabel;
class ShortcutKeycapButton;
class ShortcutResetButton;
class ShortcutValidationHighlight;
class SingleKeyRecorderModel;

// The row of one editor tool's key: icon, name and badges, the "Used by" note, the record
// button, the reset button and the switch. Hiding the row ends its recording.
class SingleKeyRecorderView final : public QWidget {
    Q_OBJECT
public:
    SingleKeyRecorderView(SingleKeyRecorderModel& model, DelayScheduler& scheduler, QWidget* parent = nullptr);
    ~SingleKeyRecorderView() override;

    ShortcutKeycapButton* recordButton() const { return m_controls.button; }
    ShortcutResetButton* resetButton() const { return m_controls.reset; }
    QCheckBox* toggle() const { return m_controls.toggle; }
    QWidget* conflictNote() const { return m_conflict; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    QPointer<SingleKeyRecorderModel> m_model;  // a model destroyed first leaves the row inert
    ShortcutValidationHighlight* m_highlight = nullptr;
    KeyCapView* m_keyCap = nullptr;
    QWidget* m_conflict = nullptr;
    QLabel* m_conflictText = nullptr;
    RecorderControls m_controls;
};
