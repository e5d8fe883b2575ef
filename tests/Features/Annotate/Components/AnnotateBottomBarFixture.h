#pragma once

#include "Features/Annotate/Components/AnnotateBottomBarView.h"
#include "Features/Annotate/Components/AnnotateCropToolbarView.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Platform/Core/Clock.h"
#include "Services/Cloud/CloudManaging.h"
#include "support/CountingFileAccess.h"
#include "support/LaterReservations.h"

#include <QGuiApplication>
#include <QLayout>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

// Dialogs that record what they were asked and answer with the button the test chose.
struct RecordingDialogs : AnnotateWindowDialogs {
    QList<AnnotateAlertRequest> alerts;
    QList<std::pair<QString, QString>> errors;
    std::optional<int> answer = 0;

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts << request;
        return {answer, false};
    }
    void showError(QWidget*, const QString& message, const QString& informativeText) override
    {
        errors << std::pair{message, informativeText};
    }
};

// A cloud store on this machine's memory: configured or not, answering each upload on a later turn.
struct FakeCloud : CloudManaging {
    bool configured = true;
    QObject context;  // answers still queued when the fake goes are dropped
    QStringList uploadedFiles;
    QStringList deletedKeys;
    std::expected<CloudUploadResult, CloudError> result =
        CloudUploadResult{QUrl(QStringLiteral("https://files.example.test/new.png")), QStringLiteral("new-key"), 10, {}};

    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString&, ReserveCompletion done) override { answerReservationLater(std::move(done)); }
    void upload(const QString& filePath, const std::optional<QString>&, const std::optional<CloudUploadReservation>&,
                UploadCompletion done) override
    {
        uploadedFiles << filePath;
        QTimer::singleShot(0, &context, [done, r = result] { done(r); });
    }
    void deleteByKey(const QString& key, DeleteCompletion done) override
    {
        deletedKeys << key;
        QTimer::singleShot(0, &context, [done] { done({}); });
    }
};

// A bottom bar over its own state, window, stores and fakes. Delays run at once; nothing animates.
struct BottomBarFixture : AnnotateStateFixture {
    QTemporaryDir dir;
    QWidget window;
    NotificationCenter center;
    AnnotateWindowEventRouter router{&window, center};
    UserDefaults appDefaults{QString()};
    AnnotateShortcutManager shortcuts{appDefaults};
    QuickAccessActionConfigurationStore quickAccessActions{appDefaults};
    RecordingDialogs dialogs;
    FakeCloud cloud;
    CloudManaging* barCloud = &cloud;  // the store the bar uploads to
    // What the bars asked to hear of cloud storage being set up or given up.
    std::vector<std::function<void()>> cloudObservers;
    CountingFileAccess fileAccess;
    ManualClock clock{QDateTime(QDate(2026, 1, 2), QTime(3, 4))};
    QWidget* keyWindow = &window;
    QStringList calls;  // the outside steps taken, in order
    QList<int> delays;  // of the upload's waits, in milliseconds
    bool trashFails = false;
    bool saveFails = false;
    bool sourceIsOwnCapture = true;  // the editors' files are captures of the program's own folders
    int closed = 0;

    AnnotateEditorCloudUpload::Dependencies uploadDependencies(CloudManaging& store)
    {
        return {
                    .cloud = store,
                    .fileAccess = fileAccess,
                    .logger = logger,
                    .defaults = appDefaults,
                    .clock = clock,
                    .clipboard = *QGuiApplication::clipboard(),
                    .temporaryDirectory = dir.path(),
                    .isCaptureInOwnFolders = [this](const QString&) { return sourceIsOwnCapture; },
                    .makeSessionData = {},
                    .hasHistoryRecord = {},
                    .persistSession = {},
                    .saveToSourceFile =
                        [this](const QImage&, const AnnotateState&) {
                            calls << QStringLiteral("save");
                            return !saveFails;
                        },
                    .updateQuickAccessThumbnail = [this](const QUuid&, const QImage&) { calls << QStringLiteral("thumbnail"); },
                    .setQuickAccessCloudURL = [this](const QUuid&, const QUrl&, const QString&) { calls << QStringLiteral("cardLink"); },
                    .playSound = [this](QStringView name) { calls << QStringLiteral("sound ") + name.toString(); },
                    .after =
                        [this](int milliseconds, QObject*, std::function<void()> task) {
                            delays << milliseconds;
                            task();
                        },
                    .animates = false,
                };
    }

    AnnotateBottomBarView::Dependencies barDependencies()
    {
        return {
            .defaults = defaults,
            .logger = logger,
            .shortcuts = shortcuts,
            .quickAccessActions = quickAccessActions,
            .dialogs = dialogs,
            .upload = uploadDependencies(*barCloud),
            .drag =
                {
                    .defaults = defaults,
                    .logger = logger,
                    .fallbackRootDirectory = dir.filePath(QStringLiteral("AnnotateDrag")),
                    .execDrag = [](QDrag&) { return Qt::IgnoreAction; },
                    .printLine = [](const QString&) {},
                },
            .keyWindow = [this] { return keyWindow; },
            .openEmptyAnnotation = [this] { calls << QStringLiteral("newWindow"); },
            .share = [this](AnnotateState&, QWidget*) { calls << QStringLiteral("share"); },
            .closeWindow = [this](QWidget*) {
                calls << QStringLiteral("close");
                ++closed;
            },
            .moveToTrash = [this](const QString& path) -> std::expected<void, QString> {
                calls << QStringLiteral("trash");
                if (trashFails)
                    return std::unexpected(QStringLiteral("No trash can on this volume"));
                QFile::remove(path);
                return {};
            },
            .removeHistoryRecords = [this](const QString&) { calls << QStringLiteral("history"); },
            .deleteSession = [this](const QString&) { calls << QStringLiteral("session"); },
            .removeQuickAccessItem = [this](const QUuid&) { calls << QStringLiteral("card"); },
            .makeCropToolbar = [](AnnotateState& state, QWidget* parent) -> QWidget* {
                return new AnnotateCropToolbarView(state, state.defaults(), parent);
            },
            .makeMockupPresetRow = {},
            .observeCloudConfiguration = [this](QObject*, std::function<void()> changed) { cloudObservers.push_back(std::move(changed)); },
            .animates = false,
        };
    }

    std::unique_ptr<AnnotateBottomBarView> bar(AnnotateState& state)
    {
        auto view = std::make_unique<AnnotateBottomBarView>(state, router, barDependencies(), &window);
        view->resize(1200, 60);
        view->layout()->activate();
        view->refresh();
        return view;
    }

    // An editor over a real file in the test's folder.
    std::unique_ptr<AnnotateState> withFile(const QString& name = QStringLiteral("shot.png"),
                                            std::optional<QUuid> card = std::nullopt)
    {
        const QString path = dir.filePath(name);
        const QImage picture = image(60, 40);
        picture.save(path);
        return std::make_unique<AnnotateState>(
            dependencies(), AnnotateState::OpeningImage{.image = picture, .url = QUrl::fromLocalFile(path), .quickAccessItemId = card},
            false);
    }
};
