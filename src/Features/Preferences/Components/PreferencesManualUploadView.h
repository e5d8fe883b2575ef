#pragma once

#include <QWidget>

class AnnotateWindowDialogs;
class PreferencesManualUploadModel;
class QLabel;
class QPushButton;
class QShortcut;
class QVBoxLayout;
class UrlOpener;

// The Upload pane over its model: the drop zone with Browse and Paste (Ctrl+V), the busy row,
// the failure line, the links with Copy Links, and the way to the cloud settings.
class PreferencesManualUploadView final : public QWidget {
    Q_OBJECT
public:
    PreferencesManualUploadView(PreferencesManualUploadModel& model, AnnotateWindowDialogs& dialogs, UrlOpener& opener,
                                QWidget* parent = nullptr);

private:
    void refresh();
    void rebuildLinks();
    void browse();

    PreferencesManualUploadModel& m_model;
    AnnotateWindowDialogs& m_dialogs;
    UrlOpener& m_opener;
    QWidget* m_dropZone = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_paste = nullptr;
    QShortcut* m_pasteShortcut = nullptr;
    QLabel* m_notConfigured = nullptr;
    QWidget* m_busyRow = nullptr;
    QWidget* m_failureRow = nullptr;
    QLabel* m_failureText = nullptr;
    QWidget* m_results = nullptr;
    QVBoxLayout* m_linkRows = nullptr;
    QList<QUrl> m_shownLinks;
};
