#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The answer to the close question of an editor with unsaved changes.
enum class AnnotateUnsavedChangesAnswer { save, discard, cancel };

// A question or notice shown over a window. Buttons in the order given, on every desktop;
// `defaultButton` is the one Return presses, `escapeButton` the one Escape and closing press
// (none: the last); `destructiveButton` is drawn as a choice that cannot be taken back;
// `suppressionText` adds a "don't ask again" box. Texts are shown as plain text.
struct AnnotateAlertRequest {
    enum class Style { warning, informational, critical };
    Style style = Style::warning;
    QString message;
    QString informativeText;
    QStringList buttons;
    std::optional<QString> suppressionText = std::nullopt;
    int defaultButton = 0;
    std::optional<int> escapeButton = std::nullopt;
    std::optional<int> destructiveButton = std::nullopt;
};

// The chosen button's index in the request's list (none when the alert was dismissed without
// one) and whether the suppression box was ticked.
struct AnnotateAlertAnswer {
    std::optional<int> button;
    bool suppressed = false;
};

// A save panel: the folder it opens in (empty: the dialog's own choice), the proposed file name
// and the extensions offered, lower case without the dot, the first the default.
struct AnnotateSavePanelRequest {
    QString title;
    QString directory;
    QString proposedName;
    QStringList fileExtensions;
    QString message = {};  // a line above the files; empty: none
    QString nameFieldLabel = {};  // the name field's label; empty: the dialog's own
};

// An open panel for image files: extensions accepted, lower case without the dot.
struct AnnotateOpenPanelRequest {
    QString title;
    QString directory;
    QStringList fileExtensions;
    bool allowsMultipleSelection = true;
    QString prompt = {};  // the confirm button's label; empty: the dialog's own
    QString message = {};  // a line above the files; empty: none
};

// Every dialog an editor window, its commands and the settings panes show. Each call is modal to `window` (may be
// null: then to the application) and returns once answered. GUI thread; callers keep in mind
// that the window may close while a dialog runs (the event loop turns).
class AnnotateWindowDialogs {
public:
    virtual ~AnnotateWindowDialogs() = default;

    // "Unsaved Changes": Save, Don't Save, Cancel.
    virtual AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget* window) = 0;
    // The chosen file path; none when cancelled.
    virtual std::optional<QString> runSavePanel(QWidget* window, const AnnotateSavePanelRequest& request) = 0;
    // The chosen files' paths; empty when cancelled.
    virtual QStringList runOpenPanel(QWidget* window, const AnnotateOpenPanelRequest& request) = 0;
    virtual AnnotateAlertAnswer runAlert(QWidget* window, const AnnotateAlertRequest& request) = 0;
    // A warning with one OK button.
    virtual void showError(QWidget* window, const QString& message, const QString& informativeText) = 0;
};

// The dialogs as QMessageBox (with setCheckBox for the suppression box) and QFileDialog.
class QtAnnotateWindowDialogs : public AnnotateWindowDialogs {
public:
    static QtAnnotateWindowDialogs& shared();

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget* window) override;
    std::optional<QString> runSavePanel(QWidget* window, const AnnotateSavePanelRequest& request) override;
    QStringList runOpenPanel(QWidget* window, const AnnotateOpenPanelRequest& request) override;
    AnnotateAlertAnswer runAlert(QWidget* window, const AnnotateAlertRequest& request) override;
    void showError(QWidget* window, const QString& message, const QString& informativeText) override;
};
