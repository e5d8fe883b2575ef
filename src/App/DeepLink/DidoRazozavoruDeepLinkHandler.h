#pragma once

class QUrl;
class ScreenCaptureViewModel;

// Runs the action a "didorazozavoru:" link names. The router is not built yet: a link that the
// "urlSchemeEnabled" setting lets through is reported as not available.
class DidoRazozavoruDeepLinkHandler {
public:
    explicit DidoRazozavoruDeepLinkHandler(ScreenCaptureViewModel* screenCaptureViewModel) : m_viewModel(screenCaptureViewModel) {}
    void handle(const QUrl& url);

private:
    ScreenCaptureViewModel* m_viewModel;
};
