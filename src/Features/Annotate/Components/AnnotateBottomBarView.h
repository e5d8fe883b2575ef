#pragma once

#include "Features/Annotate/Components/AnnotateDragHandleView.h"
#include "Features/Annotate/Components/AnnotateEditorCloudUpload.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Shortcuts/AnnotateActionShortcutKind.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <expected>
#include <functional>
#include <optional>

class AnnotateShortcutManager;
class AnnotateWindowDialogs;
class AnnotateWindowEventRouter;
class QButtonGroup;
class QMenu;
class QToolButton;
class QuickAccessActionConfigurationStore;

// Which controls own the bar's right section: the action buttons, or the crop toolbar while the
// crop tool edits a crop.
enum class AnnotateBottomActionRegistration { annotateDefault, crop };
AnnotateBottomActionRegistration annotateBottomActionRegistration(const AnnotateState& state);

// The width of the handle centred in a content row `totalWidth` wide between sections of the
// given natural widths, all in points: 160 with its label, 44 as an icon, 0 for no handle (it
// keeps 12 points from the wider side). A row without width gets 160.
double annotateCenteredDragWidth(double totalWidth, double leftWidth, double rightWidth);

// The title alone, or "title (shortcut)".
QString annotateBottomBarTooltip(const QString& title, const std::optional<QString>& shortcut);

// The colours of the drag slot for the preparation state and hover.
struct AnnotateDragSlotLook {
    ColorToken label;
    ColorToken background;
    ColorToken border;
    bool operator==(const AnnotateDragSlotLook&) const = default;
};
AnnotateDragSlotLook annotateDragSlotLook(AnnotateState::DragToAppPreparationState preparation, bool hovering);

// The upload button: its symbol, tooltip, opacity and whether it takes clicks.
struct AnnotateCloudButtonLook {
    QString symbol;
    QString tooltip;
    double opacity = 1;
    bool isEnabled = true;
    bool operator==(const AnnotateCloudButtonLook&) const = default;
};
AnnotateCloudButtonLook annotateCloudButtonLook(const AnnotateState& state, bool isUploading,
                                                const std::optional<QString>& shortcut);

// A 28 × 28 symbol button of the bar: the symbol at 14 points (tinted), a rounded background of
// the primary colour at 15 % while hovered, or the given background.
class BottomBarButton : public QAbstractButton {
    Q_OBJECT
public:
    BottomBarButton(QString symbol, QString tooltip, std::function<void()> action, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    // The whole button drawn at this opacity.
    void setContentOpacity(double opacity);
    double contentOpacity() const { return m_opacity; }
    // Fixed colours in place of the primary symbol and the hover wash (the pan button).
    void setColors(ColorToken foreground, std::optional<ColorToken> background, int symbolSize);
    bool isHovering() const { return m_hovering; }

    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_symbol;
    double m_opacity = 1;
    ColorToken m_foreground{ColorToken::Source::primaryLabel, 1};
    std::optional<ColorToken> m_background;
    int m_symbolSize = 14;
    bool m_hovering = false;
};

// The strip along the bottom of an editor window: on the left the zoom menu, the pan button and
// the mode switch; in the middle the drag-out handle; on the right the action buttons (new
// window, share, cloud upload, pin, copy, delete) or, while a crop is edited, the crop toolbar.
// Above it the mockup preset row in mockup mode, below it the upload's progress line. It answers
// the window's "annotateCloudUpload" command. It changes the editor only through the state and
// the services it is given. GUI thread.
class AnnotateBottomBarView : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        UserDefaults& defaults;
        DiagnosticLogger& logger;
        AnnotateShortcutManager& shortcuts;
        QuickAccessActionConfigurationStore& quickAccessActions;
        AnnotateWindowDialogs& dialogs;
        AnnotateEditorCloudUpload::Dependencies upload;
        AnnotateDragHandleView::Dependencies drag;
        // The window commands act on; none: they do nothing. QApplication::activeWindow() by default.
        std::function<QWidget*()> keyWindow = {};
        // Opens another, empty editor window.
        std::function<void()> openEmptyAnnotation = {};
        // Renders the state and offers the share menu beside `anchor`.
        std::function<void(AnnotateState&, QWidget* anchor)> share = {};
        // Closes the window without asking about unsaved changes; AnnotateWindow::closeNow() (else
        // QWidget::close()) when empty.
        std::function<void(QWidget* window)> closeWindow = {};
        // Moves the file to the Trash; the system's reason when it could not.
        std::function<std::expected<void, QString>(const QString& path)> moveToTrash = {};
        std::function<void(const QString& path)> removeHistoryRecords = {};
        std::function<void(const QString& path)> deleteSession = {};
        std::function<void(const QUuid& card)> removeQuickAccessItem = {};
        // The crop toolbar shown in place of the action buttons while a crop is edited
        // (AnnotateCropToolbarView over the state's own settings store); empty: the section stays
        // blank then.
        std::function<QWidget*(AnnotateState&, QWidget* parent)> makeCropToolbar = {};
        // The mockup preset row shown above the bar in mockup mode; empty: no row.
        std::function<QWidget*(AnnotateState&, QWidget* parent)> makeMockupPresetRow = {};
        // Calls `changed` in `context` whenever cloud storage is set up or given up; empty: the
        // upload button follows it only at the editor's own changes.
        std::function<void(QObject* context, std::function<void()> changed)> observeCloudConfiguration = {};
        // Zoom changes and section switches animate; false applies them at once.
        bool animates = true;
    };
    // The process's services, stores and dialogs (App's wiring builds them).
    static Dependencies defaultDependencies();

    static constexpr double centeredDragFullWidth = 160;
    static constexpr double centeredDragCompactWidth = 44;
    static constexpr double centeredDragHeight = 32;
    static constexpr double centeredDragSideGap = 12;

    AnnotateBottomBarView(AnnotateState& state, const AnnotateWindowEventRouter& router, Dependencies dependencies,
                          QWidget* parent = nullptr);
    ~AnnotateBottomBarView() override;

    // Brings every control up to the state (runs on its own one turn after a change).
    void refresh();

    AnnotateBottomActionRegistration activeActionRegistration() const { return annotateBottomActionRegistration(m_state); }
    // With the sections' measured widths.
    double centeredDragWidth(double totalWidth) const;
    // Cloud storage is set up and the cards' upload action is on.
    bool canUpload() const;
    AnnotateCloudButtonLook cloudButtonLook() const;

    // Button actions.
    void openNewWindow();
    void share();
    void pin();
    void copyToClipboard();
    void confirmAndDeleteImage();
    // The upload button: asks before replacing a changed upload, else uploads.
    void cloudButtonClicked();
    // The window's cloud-upload command: the button's decision, only while it could be clicked.
    void handleCloudUploadCommand();
    // Starts the upload now.
    void handleCloudUpload();

    AnnotateEditorCloudUpload& cloudUpload() { return *m_upload; }
    AnnotateDragHandleView* dragHandle() const { return m_dragHandle; }
    QWidget* dragSlot() const { return m_dragSlot; }
    QWidget* cropToolbar() const { return m_cropToolbar; }
    QWidget* actionButtons() const { return m_actionButtons; }
    QWidget* mockupRow() const { return m_mockupContainer; }
    // The zoom menu filled for the current zoom range.
    QMenu* rebuildZoomMenu();
    QString zoomMenuTitle() const;

protected:
    // A switch of the theme: the controls whose style sheets hold colours take the new palette.
    void changeEvent(QEvent* event) override;

private:
    void buildLeftSection();
    void buildActionButtons();
    void layoutContentRow();
    void updateRightSection();
    void animateZoom(double target);
    std::optional<QString> shortcutText(AnnotateActionShortcutKind kind) const;
    QWidget* keyWindow() const;
    void closeWindowDirectly(QWidget* window);
    void scheduleRefresh() { m_refreshTimer.start(); }

    AnnotateState& m_state;
    const AnnotateWindowEventRouter& m_router;
    Dependencies m_deps;
    AnnotateEditorCloudUpload* m_upload = nullptr;
    QTimer m_refreshTimer;
    double m_measuredLeftWidth = 0;
    double m_measuredRightWidth = 0;

    QWidget* m_mockupContainer = nullptr;
    QWidget* m_contentRow = nullptr;
    QWidget* m_leftSection = nullptr;
    QWidget* m_rightSection = nullptr;
    QWidget* m_actionButtons = nullptr;
    QPointer<QWidget> m_cropToolbar;
    QWidget* m_dragSlot = nullptr;
    AnnotateDragHandleView* m_dragHandle = nullptr;
    QWidget* m_progressLine = nullptr;
    QToolButton* m_zoomButton = nullptr;
    QMenu* m_zoomMenu = nullptr;
    BottomBarButton* m_panButton = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    BottomBarButton* m_cloudButton = nullptr;
    BottomBarButton* m_pinButton = nullptr;
    BottomBarButton* m_copyButton = nullptr;
    BottomBarButton* m_deleteButton = nullptr;
    std::optional<AnnotateBottomActionRegistration> m_shownRegistration;
};
