#pragma once

#include "Common/Dialogs/AnnotateWindowDialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Dialogs answered by the test: each alert takes the next scripted button (none: dismissed), each
// save panel the next scripted path (none: cancelled), each open panel the next scripted list.
// Every request is kept in order, with the window it was shown over. `onShown` runs before an
// answer is taken, so a test may look at the screen or change the script meanwhile.
class ScriptedWindowDialogs : public AnnotateWindowDialogs {
public:
    struct Shown {
        QWidget* window = nullptr;
        std::optional<AnnotateAlertRequest> alert;
        std::optional<AnnotateSavePanelRequest> savePanel;
        std::optional<AnnotateOpenPanelRequest> openPanel;
        QString errorMessage;  // showError
        QString errorText;
    };

    std::deque<std::optional<int>> alertAnswers;
    std::deque<std::optional<QString>> savePanelAnswers;
    std::deque<QStringList> openPanelAnswers;
    std::deque<AnnotateUnsavedChangesAnswer> unsavedAnswers;
    std::vector<Shown> shown;
    std::function<void(const Shown&)> onShown;

    // The messages of the alerts shown so far, in order.
    QStringList alertMessages() const
    {
        QStringList out;
        for (const Shown& s : shown) {
            if (s.alert)
                out << s.alert->message;
        }
        return out;
    }

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget* window) override
    {
        record({.window = window});
        if (unsavedAnswers.empty())
            return AnnotateUnsavedChangesAnswer::cancel;
        const AnnotateUnsavedChangesAnswer answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }
    std::optional<QString> runSavePanel(QWidget* window, const AnnotateSavePanelRequest& request) override
    {
        record({.window = window, .savePanel = request});
        if (savePanelAnswers.empty())
            return std::nullopt;
        std::optional<QString> answer = savePanelAnswers.front();
        savePanelAnswers.pop_front();
        return answer;
    }
    QStringList runOpenPanel(QWidget* window, const AnnotateOpenPanelRequest& request) override
    {
        record({.window = window, .openPanel = request});
        if (openPanelAnswers.empty())
            return {};
        QStringList answer = openPanelAnswers.front();
        openPanelAnswers.pop_front();
        return answer;
    }
    AnnotateAlertAnswer runAlert(QWidget* window, const AnnotateAlertRequest& request) override
    {
        record({.window = window, .alert = request});
        if (alertAnswers.empty())
            return {};
        const std::optional<int> answer = alertAnswers.front();
        alertAnswers.pop_front();
        return {answer, false};
    }
    void showError(QWidget* window, const QString& message, const QString& informativeText) override
    {
        record({.window = window, .errorMessage = message, .errorText = informativeText});
    }

private:
    void record(Shown shownNow)
    {
        shown.push_back(shownNow);
        if (onShown)
            onShown(shown.back());
    }
};
