#pragma once

#include "Features/Annotate/Managers/AnnotateEditorOutputs.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Platform/ClipboardReader.h"
#include "Services/Cloud/CloudManaging.h"
#include "support/CountingFileAccess.h"
#include "support/LaterReservations.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>

// Dialogs answered by the test: each call is recorded and takes the next scripted answer.
struct ScriptedDialogs : AnnotateWindowDialogs {
    std::optional<QString> savePanelAnswer;
    QList<AnnotateSavePanelRequest> savePanels;
    QStringList openPanelAnswer;
    QList<AnnotateOpenPanelRequest> openPanels;
    std::deque<AnnotateAlertAnswer> alertAnswers;  // none left: dismissed
    QList<AnnotateAlertRequest> alerts;
    QList<std::pair<QString, QString>> errors;

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest& request) override
    {
        savePanels.append(request);
        return savePanelAnswer;
    }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest& request) override
    {
        openPanels.append(request);
        return openPanelAnswer;
    }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts.append(request);
        if (alertAnswers.empty())
            return {};
        const AnnotateAlertAnswer answer = alertAnswers.front();
        alertAnswers.pop_front();
        return answer;
    }
    void showError(QWidget*, const QString& message, const QString& informativeText) override
    {
        errors.append({message, informativeText});
    }
};

// A cloud whose uploads answer the scripted result on a later turn of the event loop.
struct ScriptedCloud : CloudManaging {
    std::expected<CloudUploadResult, CloudError> result =
        CloudUploadResult{QUrl(QStringLiteral("https://cdn.example.com/new.png")), QStringLiteral("new-key"), 10, {}};
    std::expected<void, CloudError> deleteResult = {};
    QStringList uploads;
    QStringList deletions;

    bool isConfigured() const override { return true; }
    void reserveUpload(const QString&, ReserveCompletion done) override { answerReservationLater(std::move(done)); }
    void upload(const QString& filePath, const std::optional<QString>&, const std::optional<CloudUploadReservation>&,
                UploadCompletion done) override
    {
        uploads.append(filePath);
        QTimer::singleShot(0, [done, result = result] { done(result); });
    }
    void deleteByKey(const QString& key, DeleteCompletion done) override
    {
        deletions.append(key);
        QTimer::singleShot(0, [done, result = deleteResult] { done(result); });
    }
};

// One editor's output commands over a real state and window, with everything they reach
// recorded. The source file lives in a temporary folder.
struct AnnotateEditorOutputsTest : testing::Test {
    QTemporaryDir dir;
    AnnotateStateFixture stateFixture;
    std::unique_ptr<AnnotateState> state;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ScriptedDialogs dialogs;
    ScriptedCloud cloud;
    CloudManaging* cloudInUse = &cloud;
    CountingFileAccess fileAccess;
    UserDefaults defaults{QString()};
    std::unique_ptr<QMimeData> clipboard;
    QtClipboardReader clipboardReader{[this] { return clipboard.get(); }};
    ClipboardReader* clipboardInUse = &clipboardReader;
    QStringList shownErrors;

    int closes = 0;
    int beeps = 0;
    int cacheSaves = 0;
    QList<QImage> copiedImages;
    QStringList copiedTexts;
    QStringList sounds;
    QStringList persistedOffMain;
    QStringList persistedNow;
    QStringList copiedEdited;
    QList<QUuid> thumbnails;
    QList<QUuid> staleMarks;
    QList<QUuid> dismissed;
    QList<std::pair<QUuid, QUrl>> cardLinks;
    QList<AnnotateWindowLevel> levels;
    bool renderFails = false;
    bool windowHidesDuringDrag = true;  // as on X11
    // Whether the source file counts as a capture in the program's own folders; false: a
    // picture of the user's own opened from elsewhere.
    bool sourceIsOwnCapture = true;
    QTemporaryDir privateDir;  // the user's own temporary folder
    std::unique_ptr<AnnotateEditorOutputs> outputs;

    static inline const QUuid cardId{QStringLiteral("{6f1c2a70-0000-4000-8000-000000000001}")};

    AnnotateEditorOutputContext context()
    {
        AnnotateEditorOutputContext c{.state = *state,
                                      .window = [this] { return window.get(); },
                                      .dialogs = dialogs,
                                      .defaults = defaults,
                                      .logger = stateFixture.logger,
                                      .cloud = *cloudInUse,
                                      .fileAccess = fileAccess,
                                      .clipboard = *clipboardInUse};
        c.makeSessionSnapshot = [this] {
            auto session = std::make_shared<AnnotationSessionData>();
            session->annotations = state->annotations();
            return AnnotateSessionSnapshot(session);
        };
        c.saveSessionCache = [this](AnnotateSessionSnapshot) { ++cacheSaves; };
        c.persistCommittedSession = [this](AnnotateSessionSnapshot, const QString& path) { persistedNow.append(path); };
        c.persistCommittedSessionOffMain = [this](AnnotateSessionSnapshot, const QString& path, std::function<void()> done) {
            persistedOffMain.append(path);
            if (done)
                done();
        };
        c.forceClose = [this] {
            ++closes;
            state->setHasUnsavedChanges(false);
            window->hide();
        };
        c.quickAccess = {
            .updateItemThumbnail = [this](const QUuid& id, const QImage&) { thumbnails.append(id); },
            .markCloudStale = [this](const QUuid& id) { staleMarks.append(id); },
            .dismissCard = [this](const QUuid& id) { dismissed.append(id); },
            .setCloudURL = [this](const QUuid& id, const QUrl& url, const QString&) { cardLinks.append({id, url}); },
        };
        c.playSound = [this](QStringView name) { sounds.append(name.toString()); };
        c.beep = [this] { ++beeps; };
        c.copyImage = [this](const QImage& image) { copiedImages.append(image); };
        c.copyText = [this](const QString& text) { copiedTexts.append(text); };
        c.showError = [this](const QString& message) { shownErrors.append(message); };
        c.copyEditedCaptureIfEnabled = [this](const QString& path) { copiedEdited.append(path); };
        c.isCaptureInOwnFolders = [this](const QString&) { return sourceIsOwnCapture; };
        c.privateFolder = [this]() -> std::expected<QString, QString> { return privateDir.path(); };
        c.setRestingLevel = [this](AnnotateWindowLevel level) { levels.append(level); };
        c.windowHidesDuringDrag = windowHidesDuringDrag;
        c.renderFinalImage = [this](const AnnotateState& s) -> std::optional<QImage> {
            if (renderFails)
                return std::nullopt;
            return AnnotateExporter::renderFinalImage(s, stateFixture.logger);
        };
        return c;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray encoded(const QImage& image, const char* format)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }
    // A 40 × 30 blue picture written as `name` in the format of its extension (PNG without one).
    QString writeImageFile(const QString& name, const char* format = "png")
    {
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(encoded(picture, format));
        return file.fileName();
    }

    struct Opening {
        std::optional<QString> sourcePath = std::nullopt;
        std::optional<QUuid> card = std::nullopt;
        std::optional<QUrl> cloudURL = std::nullopt;
        std::optional<QString> cloudKey = std::nullopt;
        bool edited = true;  // one rectangle added, unsaved
        std::optional<QImage> image = std::nullopt;
    };
    // The editor of the image given, else of an 80 × 60 white one.
    void open(const Opening& opening)
    {
        state = std::make_unique<AnnotateState>(
            stateFixture.dependencies(),
            AnnotateState::OpeningImage{.image = opening.image.value_or(AnnotateStateFixture::image(80, 60)),
                                        .url = opening.sourcePath ? QUrl::fromLocalFile(*opening.sourcePath) : QUrl(),
                                        .quickAccessItemId = opening.card, .cloudURL = opening.cloudURL,
                                        .cloudKey = opening.cloudKey},
            false);
        if (opening.edited) {
            state->setAnnotations({rectangleItem(QRectF(10, 10, 40, 30))});
            state->setHasUnsavedChanges(true);
        } else {
            state->markAsSaved();
        }
        window->resize(300, 200);
        window->show();
        outputs = std::make_unique<AnnotateEditorOutputs>(context());
    }

    static QByteArray fileFormat(const QString& file) { return QImageReader(file).format(); }
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};
