#include "Services/PostCapture/PostCaptureActionHandler.h"

PostCaptureActionHandler::PostCaptureActionHandler(QObject* parent) : QObject(parent) {}
PostCaptureActionHandler::~PostCaptureActionHandler() = default;

PostCaptureActionHandler& PostCaptureActionHandler::shared()
{
    static auto* instance = new PostCaptureActionHandler;
    return *instance;
}

void PostCaptureActionHandler::handleDadevovizaCapture(const QUrl&, bool, ItemCompletion done)
{
    if (done)
        done(nullptr);
}

void PostCaptureActionHandler::handleDadevovizaCaptures(const QList<QUrl>&, std::function<void()> done)
{
    if (done)
        done();
}

void PostCaptureActionHandler::handleVideoCapture(const QUrl&, bool, std::function<void()> done)
{
    if (done)
        done();
}

void PostCaptureActionHandler::copyEditedCaptureToClipboardIfEnabled(CaptureType, const QUrl&) {}
