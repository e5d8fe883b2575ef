#include "App/Wiring/AnnotateWiring.h"
#include "App/Wiring/UnsavedCaptureWiring.h"
#include "Common/Components/AppToastManager.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/AnnotateMainView.h"
#include "Features/Annotate/Components/AnnotateBottomBarView.h"
#include "Features/Annotate/Components/AnnotateCanvasView.h"
#include "Features/Annotate/Components/AnnotateCropToolbarView.h"
#include "Features/Annotate/Components/AnnotateDragHandleView.h"
#include "Features/Annotate/Components/AnnotateToolbarView.h"
#include "Features/Annotate/Components/MockupPresetBarInline.h"
#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"
#include "Features/Annotate/InlineOutput/CaptureOutputClipboard.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/DadevovizaPinWindow.h"
#include "Features/Annotate/InlineOutput/QRCodeResultPanel.h"
#include "Features/Annotate/InlineOutput/TranslatePanel.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/Services/BlurCacheManager.h"
#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"
#include "Features/Annotate/Services/EngineAnnotateTextRecognizer.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/Views/OCRResultPopoverWindow.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/PrivateTemporaryFolder.h"
#include "Platform/ClipboardReader.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/PlatformServices.h"
#include "Platform/X11/WindowStacking.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/ImageFormatOption.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/FilePaths.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MediaAnalysis/ForegroundCutoutService.h"
#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/Preferences/CaptureType.h"
#include "Services/Sound/SoundManager.h"
#include "Services/TextRecognition/OCRService.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Extensions/ApplicationEnd.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Settings/AnnotateSettings.h"
#include "Shared/Styles/ThemeManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Where the editor's share menu writes its files: this run's folder in the user's own one.
std::expected<QString, FileWriteError> sharedFilesFolder()
{
    return PrivateTemporaryFolder::shared().folder(u"Shared");
}

// A capture in the folders the program writes its captures into (the save folder, the temporary
// captures folders), links resolved: a drag-out or a copy brings only such a file up to date.
bool isCaptureInOwnFolders(const QString& path)
{
    QStringList folders = unsavedCaptureFolders(AppPaths::shared().runtime());
    folders.append(SandboxFileAccessManager::shared().resolvedExportDirectoryURL());
    const QString file = FilePaths::resolvingSymlinks(path);
    return std::ranges::any_of(folders, [&file](const QString& folder) {
        return !folder.isEmpty() && FilePaths::liesInside(file, FilePaths::resolvingSymlinks(folder));
    });
}

// The editor window's views.

AnnotateToolbarView::Dependencies annotateToolbarDependencies()
{
    return {
        .exportEnvironment =
            [] {
                return AnnotateExportEnvironment{
                    .logger = DiagnosticLogger::shared(),
                    .markFileChanged = markProcessHistoryFileChanged};
            },
        .presentAlert =
            [](QWidget* parent, const QString& title, const QString& message, const QString& button,
               std::function<void()> dismissed) {
                auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, parent);
                box->addButton(button, QMessageBox::RejectRole);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setWindowModality(Qt::WindowModal);
                QObject::connect(box, &QMessageBox::finished, box, [dismissed = std::move(dismissed)] { dismissed(); });
                box->open();
            },
    };
}

AnnotateDragHandleView::Dependencies annotateDragHandleDependencies()
{
    return {
        .defaults = UserDefaults::shared(),
        .logger = DiagnosticLogger::shared(),
        .fallbackRootDirectory = annotateDragFallbackRootDirectory(AppPaths::shared()),
        .execDrag = {},
        .printLine = {},
    };
}

AnnotateBottomBarView::Dependencies annotateBottomBarDependencies()
{
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    AnnotateExportEnvironment saving{.logger = logger};
    saving.markFileChanged = markProcessHistoryFileChanged;
    return {
        .defaults = UserDefaults::shared(),
        .logger = logger,
        .shortcuts = AnnotateShortcutManager::shared(),
        .quickAccessActions = QuickAccessActionConfigurationStore::shared(),
        .dialogs = QtAnnotateWindowDialogs::shared(),
        .upload =
            {
                .cloud = CloudManager::shared(),
                .fileAccess = SandboxFileAccessManager::shared(),
                .logger = logger,
                .defaults = UserDefaults::shared(),
                .clock = Clock::system(),
                .clipboard = *QGuiApplication::clipboard(),
                .temporaryDirectory = PrivateTemporaryFolder::shared().folder(u"Uploads").value_or(QString()),
                .isCaptureInOwnFolders = isCaptureInOwnFolders,
                .makeSessionData = [](AnnotateState& state) { return AnnotateManager::shared().makeSessionData(state, std::nullopt); },
                .hasHistoryRecord = [](const QString& path) { return CaptureHistoryStore::shared().hasRecord(path); },
                .persistSession = [](const AnnotationSessionData& session,
                                     const QString& path) { AnnotationSessionStore::shared().persist(session, path); },
                .saveSessionCache =
                    [](const AnnotationSessionData& session, const QUuid& card) {
                        AnnotateManager::shared().saveSessionData(std::make_shared<const AnnotationSessionData>(session), card);
                    },
                .saveToSourceFile = [saving](const QImage& image,
                                             const AnnotateState& state) { return AnnotateExporter::saveToFile(image, state, saving); },
                .updateQuickAccessThumbnail = [](const QUuid& id,
                                                 const QImage& image) { QuickAccessManager::shared().updateItemThumbnail(id, image); },
                .setQuickAccessCloudURL = [](const QUuid& id, const QUrl& url,
                                             const QString& key) { QuickAccessManager::shared().setCloudURL(id, url, key); },
                .playSound = [](QStringView name) { SoundManager::play(name); },
                .after = {},
                .animates = true,
            },
        .drag = AnnotateDragHandleView::defaultDependencies(),
        .keyWindow = [] { return QApplication::activeWindow(); },
        .openEmptyAnnotation = [] { AnnotateManager::shared().openEmptyAnnotation(); },
        .share =
            [&logger](AnnotateState& state, QWidget* anchor) {
                AnnotateExportEnvironment env{.logger = logger};
                env.fileManagerReveal = &FileManagerReveal::shared();
                env.urlOpener = &UrlOpener::shared();
                env.privateFolder = sharedFilesFolder;
                env.showError = [](const QString& title, const QString& message) {
                    AppToastManager::shared().show(title + u'\n' + message, AppToastStyle::error, AppToastPosition::bottomCenter,
                                                   4, AppToastVariant::regular, AppToastIconMode::symbol);
                };
                const QPointer<QWidget> at(anchor);
                env.presentShareMenu = [at](const QList<AnnotateShareMenuEntry>& entries) {
                    if (!at)
                        return;
                    QMenu menu(at);
                    for (const AnnotateShareMenuEntry& entry : entries)
                        menu.addAction(entry.title, entry.run);
                    menu.exec(at->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu.sizeHint().height()));
                };
                AnnotateExporter::share(state, env);
            },
        .closeWindow = {},
        .moveToTrash = [](const QString& path) -> std::expected<void, QString> {
            QFile file(path);
            if (file.moveToTrash())
                return {};
            return std::unexpected(file.errorString());
        },
        .removeHistoryRecords = [](const QString& path) { CaptureHistoryStore::shared().removeByFilePath(path); },
        .deleteSession = [](const QString& path) { AnnotationSessionStore::shared().deleteSession(path); },
        .removeQuickAccessItem = [](const QUuid& id) { QuickAccessManager::shared().removeItem(id); },
        .makeCropToolbar = [](AnnotateState& state, QWidget* parent) -> QWidget* {
            return new AnnotateCropToolbarView(state, state.defaults(), parent);
        },
        .makeMockupPresetRow = [](AnnotateState& state, QWidget* parent) -> QWidget* {
            return new MockupPresetBarInline(state, parent);
        },
        .observeCloudConfiguration =
            [](QObject* context, std::function<void()> changed) {
                QObject::connect(&CloudManager::shared(), &CloudManager::isConfiguredChanged, context, std::move(changed));
            },
        .animates = true,
    };
}

AnnotateMainView::Parts annotateMainViewParts()
{
    AnnotateMainView::Parts parts = AnnotateMainView::partsOver(UserDefaults::shared(), AnnotateColorPaletteStore::shared(),
                                                                AnnotateShortcutManager::shared());
    parts.toolbar = [](AnnotateState& state, const AnnotateWindowEventRouter& router) -> QWidget* {
        AnnotateToolbarView::Dependencies deps = AnnotateToolbarView::defaultDependencies();
        // "Save as..." asks for the file in the editor's own save panel.
        deps.exportEnvironment = [window = QPointer<QWidget>(router.window())] {
            AnnotateExportEnvironment env{.logger = DiagnosticLogger::shared()};
            env.markFileChanged = markProcessHistoryFileChanged;
            env.saveFolder = [](const QString& path) { return TempCaptureManager::shared().saveProposalDirectory(path); };
            env.chooseSavePath = [window](const QString& directory, const QString& suggestedName, const QStringList& extensions) {
                return QtAnnotateWindowDialogs::shared().runSavePanel(
                    window, {.title = {}, .directory = directory, .proposedName = suggestedName, .fileExtensions = extensions});
            };
            // The JPEG warning for a cut-out image; without it such a save was declined unasked.
            env.confirmWarning = [window](const QString& title, const QString& message, const QString& confirm,
                                          const QString& cancel) {
                return QtAnnotateWindowDialogs::shared()
                           .runAlert(window, {.style = AnnotateAlertRequest::Style::warning, .message = title,
                                              .informativeText = message, .buttons = {confirm, cancel}})
                           .button == 0;
            };
            env.playSound = [](QStringView name) { SoundManager::play(name); };
            return env;
        };
        return new AnnotateToolbarView(state, router, UserDefaults::shared(), std::move(deps));
    };
    parts.sidebar = AnnotateMainView::sidebarOver(SystemWallpaperManager::shared(), AnnotateColorPaletteStore::shared(),
                                                  QtAnnotateWindowDialogs::shared());
    parts.bottomBar = [](AnnotateState& state, const AnnotateWindowEventRouter& router) -> QWidget* {
        return new AnnotateBottomBarView(state, router, AnnotateBottomBarView::defaultDependencies());
    };
    // The canvas's "Extract Text" is the editor's text extraction.
    parts.canvas = [makeCanvas = parts.canvas](AnnotateState& state, const AnnotateWindowEventRouter& router) -> QWidget* {
        QWidget* part = makeCanvas(state, router);
        if (auto* canvas = qobject_cast<AnnotateCanvasView*>(part))
            canvas->setExtractTextAction([&state] { state.extractText(); });
        return part;
    };
    return parts;
}

BlurCacheManager::Dependencies blurCacheDependencies()
{
    return {QThreadPool::globalInstance(), [](const BlurCacheManager::RenderRequest& request) {
                const BlurCacheManager::RenderDescriptor& d = request.descriptor;
                return BlurCacheManager::renderBlurToImage(d.bounds, request.sourceBitmap, request.sourceSize, d.blurType,
                                                           d.effectValue, d.cacheScale, request.quality);
            }};
}

// The editor's state and windows.

AnnotateState::Dependencies annotateStateDependencies(UserDefaults& defaults)
{
    return {
        .defaults = defaults,
        .standardDefaults = UserDefaults::shared(),
        .canvasPresetStore = AnnotateCanvasPresetStore::shared(),
        .logger = DiagnosticLogger::shared(),
        .resizedTextBounds = {},
        .loadImageWithCorrectScale = [](const QString& path) -> std::optional<QImage> {
            QImage image = AnnotateImageLoading::loadImageWithCorrectScale(path, SandboxFileAccessManager::shared(),
                                                                           AnnotateImageLoading::mainScreenBackingScale());
            return image.isNull() ? std::nullopt : std::optional<QImage>(std::move(image));
        },
        .readImageData = [](const QString& path) {
            return AnnotateImageLoading::readImageData(path, SandboxFileAccessManager::shared());
        },
        .addEmbeddedImage = {},
        .refreshCombineLayout = {},
        .updateCombineContentBounds = {},
        .updateImportWarningIfNeeded = {},
        .textRecognizer = [] {
            static const auto recognizer =
                std::make_shared<const EngineAnnotateTextRecognizer>(sharedTextRecognitionEngine(), &DiagnosticLogger::shared());
            return recognizer;
        }(),
        .extractForegroundResult =
            [](const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) {
                ForegroundCutoutService::shared().extractForegroundResult(image, std::move(done));
            },
        .showToast = [](const QString& message, AppToastStyle style, AppToastPosition position,
                        std::optional<double> duration, AppToastVariant variant, AppToastIconMode iconMode) {
            return AppToastManager::shared().show(message, style, position, duration, variant, iconMode);
        },
        .updateToast = [](const AppToastHandle& handle, const QString& message, AppToastStyle style,
                          std::optional<AppToastPosition> position, std::optional<double> duration,
                          std::optional<AppToastVariant> variant, AppToastIconMode iconMode) {
            AppToastManager::shared().update(handle, message, style, position, duration, variant, iconMode);
        },
        .dismissToast = [](const AppToastHandle& handle) { AppToastManager::shared().dismiss(handle); },
        .recognizeText =
            [](const QImage& image) {
                return OCRService::shared().recognizeText(image, AppLanguageManager::shared().activeOCRLanguageIdentifier(),
                                                          OCRContentType::interfaceText);
            },
        .recognitionProgressMessage = [] { return OfflineToolsPreparer::shared().recognitionProgressMessage(); },
        .copyText =
            [](const QString& text) { ClipboardChangeCount::writeText(text); },
        .reportOCROutcome = [](const OCRCaptureOutcome& outcome) { OCRResultNotifier::shared().report(outcome); },
        // Beside the annotation bounds as they are, in image points: the panel keeps itself on
        // the main screen.
        .presentImageToText =
            [](const QString& text, const QList<QUrl>& links, const QRectF& beside) {
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    OCRResultPopoverWindow::shared().present(text, links, beside, screen);
            },
    };
}

AnnotateQuickAccessLink annotateQuickAccessLink()
{
    return {
        .items = [] { return QuickAccessManager::shared().items(); },
        .pauseCountdownForEditingItem = [](const QUuid& id) { QuickAccessManager::shared().pauseCountdownForEditingItem(id); },
        .resumeCountdownForEditingItem = [](const QUuid& id) { QuickAccessManager::shared().resumeCountdownForEditingItem(id); },
        .setWindowOpen = [](const QUuid& id, bool isOpen) { QuickAccessManager::shared().setWindowOpen(id, isOpen); },
        .nextThumbnailGeneration = [](const QUuid& id) { return QuickAccessManager::shared().nextThumbnailGeneration(id); },
        .updateItemThumbnail =
            [](const QUuid& id, const QImage& thumbnail, const std::optional<QImage>& fullResImage,
               std::optional<std::uint64_t> generation) {
                QuickAccessManager::shared().updateItemThumbnail(id, thumbnail, fullResImage, generation);
            },
        .markCloudStale = [](const QUuid& id) { QuickAccessManager::shared().markCloudStale(id); },
        .dismissCard = [](const QUuid& id) { QuickAccessManager::shared().dismissCard(id); },
        .setCloudURL = [](const QUuid& id, const QUrl& url,
                          const QString& key) { QuickAccessManager::shared().setCloudURL(id, url, key); },
    };
}

AnnotateWindowController::Dependencies annotateWindowControllerDependencies(AnnotateManager& manager)
{
    return {
        .defaults = UserDefaults::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .logger = DiagnosticLogger::shared(),
        .dialogs = QtAnnotateWindowDialogs::shared(),
        .center = NotificationCenter::shared(),
        .availability = FeatureAvailability::shared(),
        .manager = manager,
        .sessionStore = AnnotationSessionStore::shared(),
        .shortcuts = AnnotateShortcutManager::shared(),
        .cloud = CloudManager::shared(),
        .clipboard = *PlatformServices::shared().clipboard,
        .quickAccess = AnnotateQuickAccessLink::live(),
        .playSound = [](QStringView name) { SoundManager::play(name); },
        .showErrorToast =
            [](const QString& message) {
                AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter, 2.5,
                                               AppToastVariant::compact, AppToastIconMode::symbol);
            },
        .saveFolder = [](const QString& path) { return TempCaptureManager::shared().saveProposalDirectory(path); },
        .copyEditedCaptureIfEnabled =
            [](const QString& path) {
                PostCaptureActionHandler::shared().copyEditedCaptureToClipboardIfEnabled(CaptureType::screenshot,
                                                                                         QUrl::fromLocalFile(path));
            },
        .isCaptureInOwnFolders = isCaptureInOwnFolders,
        .privateFolder = []() -> std::expected<QString, QString> {
            auto folder = PrivateTemporaryFolder::shared().folder(u"Uploads");
            if (!folder)
                return std::unexpected(folder.error().description());
            return *folder;
        },
        .history = &CaptureHistoryStore::shared(),
        .appearance = [] { return ThemeManager::shared().preferredAppearance(); },
    };
}

AnnotateManager& annotateManagerInstance()
{
    static AnnotateManager* manager = new AnnotateManager({
        .logger = DiagnosticLogger::shared(),
        .sessionStore = AnnotationSessionStore::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .activation = ApplicationActivation::shared(),
        .defaults = UserDefaults::shared(),
        .quickAccess = AnnotateQuickAccessLink::live(),
        .hasScreens = {},
        .videoEditorHasOpenWindows = [] { return VideoEditorManager::shared().hasOpenWindows(); },
        .windows = {},
        .controllerDependencies = {},
    });
    return *manager;
}

AnnotationSessionStore& annotationSessionStoreInstance()
{
    static AnnotationSessionStore store({
        .rootDirectory = AnnotationSessionStore::defaultRootDirectory(AppPaths::shared()),
        .logger = DiagnosticLogger::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .clock = Clock::system(),
        .isHistoryEnabled = [] { return didorazozavoruHistoryEnabled(UserDefaults::shared()); },
        .hasHistoryRecord = [](const QString& path) { return CaptureHistoryStore::shared().hasRecord(path); },
    });
    return store;
}

DadevovizaPresetAutoApplier& dadevovizaPresetAutoApplierInstance()
{
    static DadevovizaPresetAutoApplier instance(AnnotateCanvasPresetStore::shared(), SandboxFileAccessManager::shared(),
                                                DiagnosticLogger::shared());
    return instance;
}

// The output panels and pinned screenshots.

CaptureOutputPanelPresenter::Dependencies captureOutputPanelPresenterDependencies()
{
    return {
        .restackBelow =
            [](QWidget& window, QWidget& above) {
                if (window.windowHandle() && above.windowHandle())
                    WindowStacking::restackBelow(*window.windowHandle(), *above.windowHandle());
            },
        .takeInputFocus =
            [](QWidget& window) {
                if (window.windowHandle())
                    WindowStacking::takeInputFocus(*window.windowHandle());
            },
        .applyAllDesktopsAboveState =
            [](QWidget& window) {
                if (window.windowHandle())
                    OverlayWindowState::applyAllDesktopsAboveState(*window.windowHandle());
            },
        .isCompositing = [] { return CompositorStatus::shared().isCompositing(); },
    };
}

CaptureOutputPanelPresenter& captureOutputPanelPresenterInstance()
{
    static CaptureOutputPanelPresenter instance(CaptureOutputPanelPresenter::defaultDependencies());
    // Outlives the application object; its panel goes while that still exists.
    [[maybe_unused]] static const bool deletedAtEnd = (ApplicationEnd::add([] { instance.deleteWindows(); }), true);
    return instance;
}

CaptureOutputClipboard::Dependencies captureOutputClipboardDependencies()
{
    return {
        .clipboard = QGuiApplication::clipboard(),
        .toasts = &AppToastManager::shared(),
        .logger = &DiagnosticLogger::shared(),
    };
}

OCRResultPopoverWindow& ocrResultPopoverWindowInstance()
{
    static OCRResultPopoverWindow instance(
        [] {
            return ImageToTextPanelDependencies{
                .logger = DiagnosticLogger::shared(),
                .recognize = imageToTextRecognition([](const QImage& image) {
                    return OCRService::shared().recognizeText(image, AppLanguageManager::shared().activeOCRLanguageIdentifier(),
                                                              OCRContentType::interfaceText);
                }),
                .copyText = [](const QString& text) { CaptureOutputClipboard::copy(text); },
                .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
                .recognitionProgressMessage = [] { return OfflineToolsPreparer::shared().recognitionProgressMessage(); },
            };
        },
        CaptureOutputPanelPresenter::shared());
    return instance;
}

DadevovizaPinManager& dadevovizaPinManagerInstance()
{
    static DadevovizaPinManager manager([] {
        return DadevovizaPinServices {
            .copyBitmap =
                [](const QImage& image, double scale, std::function<void(bool)> done) {
                    ClipboardHelper::shared().copyBitmap(image, scale, std::move(done));
                },
            .download =
                [](const QImage& image, double scale, ImageFormat format) {
                    CaptureDownloadService::shared().download(image, scale, format, CaptureContext {}, UserDefaults::shared(),
                                                              [](CaptureDownloadOutcome) { });
                },
            .saveForEditing =
                [](const QImage& image, double scale, std::function<void(std::expected<QString, QString>)> done) {
                    ScreenCaptureManager::shared().saveImage(
                        ImageSaveRequest{.image = image,
                                         .saveDirectory = TempCaptureManager::shared().tempCaptureDirectory(),
                                         .format = ImageFormat::png(),
                                         .scaleFactor = scale},
                        [done = std::move(done)](std::expected<QString, CaptureError> saved) {
                            if (saved)
                                done(*saved);
                            else
                                done(std::unexpected(saved.error().description()));
                        });
                },
            .openEditor = [](const QString& path) { AnnotateManager::shared().openAnnotation(path); },
            .toast =
                [](const QString& message, AppToastStyle style, AppToastVariant variant, double seconds) {
                    AppToastManager::shared().show(message, style, AppToastPosition::bottomCenter, seconds, variant,
                                                   AppToastIconMode::symbol);
                },
            .formatSetting = [] { return UserDefaults::shared().string(CaptureSettingKeys::dadevovizaFormat.name()); },
            .compositing = CompositorStatus::shared().isCompositing(),
        };
    });
    // Outlives the application object; its pins go while that still exists.
    [[maybe_unused]] static const bool deletedAtEnd = (ApplicationEnd::add([] { manager.deleteWindows(); }), true);
    return manager;
}

// The pinned image and the image-to-text, QR-code and translation panels.
class InlineAreaLiveOutputPanels final : public InlineAreaOutputPanels {
public:
    bool pin(const QImage& image, double scale, const InlineAreaScreenPlace& frame) override
    {
        DadevovizaPinManager::shared().pin(image, scale, frame.widgetRect);
        return true;
    }
    void recognizeText(const QImage& image, const InlineAreaScreenPlace& beside) override
    {
        OCRResultPopoverWindow::shared().recognize(image, beside.screenRect, beside.keepClear);
    }
    void readQRCode(const QImage& image, const InlineAreaScreenPlace& beside) override
    {
        QRCodeResultPanel::detect(image, beside.screenRect, beside.keepClear);
    }
    void translate(const QImage& image, const InlineAreaScreenPlace& beside) override
    {
        TranslatePanel::translate(image, beside.screenRect, beside.keepClear);
    }
};

InlineAreaSessionOutputs inlineAreaSessionOutputs(std::function<InlineAreaCaptureCommands*()> captureCommands)
{
    static InlineAreaLiveOutputPanels panels;
    return {
        .copyBitmap = [](const QImage& image, double scale,
                         std::function<void(bool)> done) { ClipboardHelper::shared().copyBitmap(image, scale, std::move(done)); },
        .download = CaptureDownloadService::shared(),
        .cloudUpload = CaptureCloudUploadService::shared(),
        .toasts = AppToastManager::shared(),
        .playCaptureSound = [] { SoundManager::playDadevovizaCapture(); },
        .sessionStore = AnnotationSessionStore::shared(),
        .panels = panels,
        .captureCommands = std::move(captureCommands),
        .runLater = [](int milliseconds,
                       std::function<void()> work) { QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(work)); },
    };
}

}  // namespace

void installAnnotateWiring()
{
    ProcessWiring<&AnnotateToolbarView::defaultDependencies>::install(&annotateToolbarDependencies);
    ProcessWiring<&AnnotateDragHandleView::defaultDependencies>::install(&annotateDragHandleDependencies);
    ProcessWiring<&AnnotateBottomBarView::defaultDependencies>::install(&annotateBottomBarDependencies);
    ProcessWiring<&AnnotateMainView::defaultParts>::install(&annotateMainViewParts);
    ProcessWiring<&BlurCacheManager::defaultDependencies>::install(&blurCacheDependencies);
    ProcessWiring<&AnnotateState::defaultDependencies>::install(&annotateStateDependencies);
    ProcessWiring<&AnnotateQuickAccessLink::live>::install(&annotateQuickAccessLink);
    ProcessWiring<&AnnotateWindowController::defaultDependencies>::install(&annotateWindowControllerDependencies);
    ProcessWiring<&AnnotateManager::shared>::install(&annotateManagerInstance);
    ProcessWiring<&AnnotationSessionStore::shared>::install(&annotationSessionStoreInstance);
    ProcessWiring<&DadevovizaPresetAutoApplier::shared>::install(&dadevovizaPresetAutoApplierInstance);
    ProcessWiring<&CaptureOutputPanelPresenter::defaultDependencies>::install(&captureOutputPanelPresenterDependencies);
    ProcessWiring<&CaptureOutputPanelPresenter::shared>::install(&captureOutputPanelPresenterInstance);
    ProcessWiring<&CaptureOutputClipboard::defaultDependencies>::install(&captureOutputClipboardDependencies);
    ProcessWiring<&OCRResultPopoverWindow::shared>::install(&ocrResultPopoverWindowInstance);
    ProcessWiring<&DadevovizaPinManager::shared>::install(&dadevovizaPinManagerInstance);
    ProcessWiring<&InlineAreaSessionOutputs::live>::install(&inlineAreaSessionOutputs);
}
