#pragma once

#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Annotate/Services/AnnotateExporter.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

class AnnotateState;
class AnnotateWindowEventRouter;
class QHBoxLayout;
class QPushButton;
class ToolbarButton;
class ToolbarDivider;
class UserDefaults;

// Opacity of the editor chrome's controls, drawn through an opacity effect on the widget (none at
// 1). Dimmed controls are also disabled by their owners, so they ignore input.
namespace AnnotateChromeOpacity {
void set(QWidget* widget, double opacity);
// 1 when the widget carries no opacity effect.
double of(const QWidget* widget);
} // namespace AnnotateChromeOpacity

// The top row of an editor window: crop and sidebar switches with the rotate buttons, the tool
// buttons with background removal, undo and redo, the add-image button while images are
// combined, and at the trailing end the document actions or, while a crop is edited, the crop
// actions. It keeps no document state: every control reads AnnotateState and acts through its
// operations or posts the window's notifications through the router. GUI thread.
class AnnotateToolbarView : public QWidget {
    Q_OBJECT
public:
    static constexpr double dimmedOpacity = 0.4;
    static constexpr int transitionMilliseconds = 160;

    // The drawing tools offered as buttons after the selection tool, in order.
    static constexpr std::array drawingTools{
        AnnotationToolType::rectangle, AnnotationToolType::oval,    AnnotationToolType::line,
        AnnotationToolType::arrow,     AnnotationToolType::pencil,  AnnotationToolType::text,
        AnnotationToolType::counter,   AnnotationToolType::blur,    AnnotationToolType::highlighter,
        AnnotationToolType::spotlight,
    };

    // Which action group the trailing end shows.
    enum class ActionRegistration { annotateDefault, crop };

    struct Dependencies {
        // What "Save as..." outside combine mode hands to AnnotateExporter::saveAs: the save panel,
        // the alerts and the window closing of the editor window.
        std::function<AnnotateExportEnvironment()> exportEnvironment;
        // Shows the background-removal failure alert (title, message, its one button); the alert
        // calls `dismissed` once when it goes away.
        std::function<void(QWidget* parent, const QString& title, const QString& message, const QString& button,
                           std::function<void()> dismissed)>
            presentAlert;
    };
    // The shared logger without dialogs (saveAs then only logs) and a window-modal QMessageBox
    // (App's wiring builds them).
    static Dependencies defaultDependencies();

    // `defaults` holds CaptureSettingKeys::backgroundCutoutAutoCrop (the application's standard store).
    AnnotateToolbarView(AnnotateState& state, const AnnotateWindowEventRouter& router, UserDefaults& defaults,
                        QWidget* parent = nullptr);
    AnnotateToolbarView(AnnotateState& state, const AnnotateWindowEventRouter& router, UserDefaults& defaults,
                        Dependencies dependencies, QWidget* parent = nullptr);
    ~AnnotateToolbarView() override;

    ActionRegistration activeActionRegistration() const;
    // The background-removal button's tooltip for the current state and setting.
    QString backgroundCutoutToolTip() const;

    // "Save as...": posts "annotateSave" while combining images, else the export's save panel.
    void saveAs();
    // "Done": posts "annotateSave".
    void done();

    // The controls, for the window's own wiring and for tests.
    ToolbarButton* cropButton() const { return m_crop; }
    ToolbarButton* sidebarButton() const { return m_sidebar; }
    ToolbarButton* rotateLeftButton() const { return m_rotateLeft; }
    ToolbarButton* rotateRightButton() const { return m_rotateRight; }
    ToolbarButton* toolButton(AnnotationToolType tool) const;
    ToolbarButton* backgroundCutoutButton() const { return m_cutout; }
    ToolbarButton* undoButton() const { return m_undo; }
    ToolbarButton* redoButton() const { return m_redo; }
    QWidget* addImageGroup() const { return m_addImageGroup; }
    ToolbarButton* addImageButton() const { return m_addImage; }
    QWidget* annotateActionGroup() const { return m_annotateActions; }
    QWidget* cropActionGroup() const { return m_cropActions; }
    QPushButton* saveAsButton() const { return m_saveAs; }
    QPushButton* doneButton() const { return m_done; }
    QPushButton* restoreOriginalButton() const { return m_restoreOriginal; }
    QPushButton* cancelCropButton() const { return m_cancelCrop; }
    QPushButton* applyCropButton() const { return m_applyCrop; }

private:
    QWidget* makeCaptureToolsGroup();
    QWidget* makeAnnotationToolsGroup();
    QWidget* makeUndoRedoGroup();
    QWidget* makeAddImageGroup();
    QWidget* makeAnnotateActionButtons();
    QWidget* makeCropActionButtons();
    void rebuildBackgroundCutoutButton();
    void refresh();
    void showActionRegistration(ActionRegistration registration);
    void presentCutoutAlertIfNeeded();

    AnnotateState& m_state;
    const AnnotateWindowEventRouter& m_router;
    UserDefaults& m_defaults;
    Dependencies m_deps;

    ToolbarButton* m_crop = nullptr;
    ToolbarButton* m_sidebar = nullptr;
    ToolbarButton* m_rotateLeft = nullptr;
    ToolbarButton* m_rotateRight = nullptr;
    std::map<AnnotationToolType, ToolbarButton*> m_tools;
    QHBoxLayout* m_cutoutHolder = nullptr;
    ToolbarButton* m_cutout = nullptr;
    bool m_cutoutShowsProcessing = false;
    ToolbarButton* m_undo = nullptr;
    ToolbarButton* m_redo = nullptr;
    QWidget* m_addImageGroup = nullptr;
    ToolbarButton* m_addImage = nullptr;
    QWidget* m_annotateActions = nullptr;
    QWidget* m_cropActions = nullptr;
    QPushButton* m_saveAs = nullptr;
    QPushButton* m_done = nullptr;
    QPushButton* m_restoreOriginal = nullptr;
    QPushButton* m_cancelCrop = nullptr;
    QPushButton* m_applyCrop = nullptr;
    std::optional<ActionRegistration> m_shownRegistration;
    bool m_isAlertPresented = false;
};
