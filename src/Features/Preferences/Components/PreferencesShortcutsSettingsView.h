#pragma once

#include "Services/Shortcuts/GlobalShortcutKind.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class AnnotateWindowDialogs;
class CaptureOverlayShortcutRecorderModel;
class DelayScheduler;
class GlobalShortcutSuppression;
class KeyCapGroupView;
class PreferencesQuickAccessActionShortcutsModel;
class PreferencesShortcutsSettingsModel;
class QLabel;
class QPushButton;
class ShortcutValidationHighlight;
struct RecorderControls;

// A fixed shortcut shown for reference, its parts separated by blanks ("Ctrl Shift S").
namespace ReadOnlyShortcut {
// The parts, with no empty one for repeated, leading or trailing blanks.
QStringList parts(const QString& shortcut);
// Key caps for modifiers with at most one other part; a range or a description is a label.
bool usesKeyCaps(const QStringList& parts);

struct Row {
    QString icon;
    QString label;
    QString shortcut;
};
// The editor's standard shortcuts, in the order shown.
std::vector<Row> editorReference();
}  // namespace ReadOnlyShortcut

// The row of a fixed shortcut: icon, label, and the keys as caps or a monospaced label.
class ReadOnlyShortcutRow final : public QWidget {
    Q_OBJECT
public:
    ReadOnlyShortcutRow(const ReadOnlyShortcut::Row& row, QWidget* parent = nullptr);
    KeyCapGroupView* keyCaps() const { return m_keyCaps; }
    QLabel* textLabel() const { return m_text; }

private:
    KeyCapGroupView* m_keyCaps = nullptr;
    QLabel* m_text = nullptr;
};

// One numbered step of a how-to list; the text may hold inline Markdown.
class PreferencesGuideStep final : public QWidget {
    Q_OBJECT
public:
    PreferencesGuideStep(const QString& step, const QString& text, QWidget* parent = nullptr);
    QLabel* textLabel() const { return m_text; }

private:
    QLabel* m_text = nullptr;
};

// The row that records a selection overlay's window-picking key. Hiding or destroying it ends
// its recording.
class CaptureOverlayShortcutRecorderRow final : public QWidget {
    Q_OBJECT
public:
    CaptureOverlayShortcutRecorderRow(CaptureOverlayShortcutRecorderModel& model, DelayScheduler& scheduler, QWidget* parent = nullptr);
    ~CaptureOverlayShortcutRecorderRow() override;
    QWidget* recordButton() const;
    QWidget* toggle() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    CaptureOverlayShortcutRecorderModel* m_model;
    ShortcutValidationHighlight* m_highlight = nullptr;
    KeyCapGroupView* m_keyCaps = nullptr;
    std::unique_ptr<RecorderControls> m_controls;
};

// The shortcuts pane: status, global switch, and every section of shortcuts, over its model. The
// rows are built once and follow the model; a section hides while shortcuts are off.
class PreferencesShortcutsSettingsView final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        PreferencesShortcutsSettingsModel& model;
        PreferencesQuickAccessActionShortcutsModel& cardShortcuts;
        GlobalShortcutSuppression& suppression;
        DelayScheduler& scheduler;
        // The confirmation of the pane-wide switch and the notice that no keyboard settings started.
        AnnotateWindowDialogs& dialogs;
        // The sections after the capture section come once the pane has drawn its first frame,
        // which then shows without waiting for some sixty rows below it.
        bool buildLaterSectionsAfterFirstFrame = false;
        // The command line that runs a global shortcut's action, for a desktop that lets no
        // program set global shortcuts; empty: none is listed for it.
        std::function<QString(GlobalShortcutKind)> commandLineFor = {};
    };

    explicit PreferencesShortcutsSettingsView(Parts parts, QWidget* parent = nullptr);
    ~PreferencesShortcutsSettingsView() override;

    QPushButton* resetToDefaultsButton() const { return m_resetToDefaults; }
    QWidget* statusSection() const { return m_status; }
    QWidget* fnHint() const { return m_fnHint; }
    QWidget* shortcutSections() const { return m_sections; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLaterSections();
    void refresh();

    Parts m_parts;
    std::vector<std::function<void()>> m_refreshers;
    QWidget* m_status = nullptr;
    QWidget* m_fnHint = nullptr;
    QWidget* m_sections = nullptr;
    QWidget* m_content = nullptr;
    bool m_laterSectionsBuilt = false;
    QPushButton* m_resetToDefaults = nullptr;
};
