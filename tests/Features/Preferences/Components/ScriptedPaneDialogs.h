#pragma once

#include "Common/Dialogs/AnnotateWindowDialogs.h"

#include <QList>
#include <QStringList>

// Dialogs of a settings pane under test: alerts answer `alertAnswer`, open panels `openPanelAnswer`;
// every request is recorded.
struct ScriptedPaneDialogs final : AnnotateWindowDialogs {
    AnnotateAlertAnswer alertAnswer;
    QList<AnnotateAlertRequest> alerts;
    QStringList openPanelAnswer;
    QList<AnnotateOpenPanelRequest> openPanels;
    QStringList errors;

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest& request) override
    {
        openPanels << request;
        return openPanelAnswer;
    }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts << request;
        return alertAnswer;
    }
    void showError(QWidget*, const QString& message, const QString& informativeText) override
    {
        errors << message + QStringLiteral(": ") + informativeText;
    }
};
