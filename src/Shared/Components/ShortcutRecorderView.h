#pragma once

#include "Shared/Components/RecorderRowParts.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class DelayScheduler;
class KeyCapGroupView;
class QCheckBox;
class QLabel;
class ShortcutKeycapButton;
class ShortcutRecorderModel;
class ShortcutResetButton;
class ShortcutValidationHighlight;

// The row of a global shortcut: icon, title and explanation, the key-cap button that records,
// the reset button and, for a shortcut that can be switched off, the on/off switch. Hiding the
// row ends its recording.
class ShortcutRecorderView final : public QWidget {
    Q_OBJECT
public:
    ShortcutRecorderView(ShortcutRecorderModel& model, DelayScheduler& scheduler, QWidget* parent = nullptr);
    ~ShortcutRecorderView() override;

    ShortcutKeycapButton* recordButton() const { return m_controls.button; }
    ShortcutResetButton* resetButton() const { return m_controls.reset; }
    QCheckBox* toggle() const { return m_controls.toggle; }
    // The key caps the row shows.
    QStringList shownKeyCaps() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    QPointer<ShortcutRecorderModel> m_model;  // a model destroyed first leaves the row inert
    ShortcutValidationHighlight* m_highlight = nullptr;
    KeyCapGroupView* m_keyCaps = nullptr;
    RecorderControls m_controls;
};
