#pragma once

#include "Features/Preferences/Models/PreferencesCloudCredentialFormModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class PreferencesCloudSettingsModel;
class QVBoxLayout;

// The Cloud pane: the upload destination, then the hosted storage sections, the credential form
// or the summary of the saved setup, then the uploads window's position. Redrawn from the model
// on a later turn after each change; the credential form stays while the model keeps its
// generation, so what is typed survives usage updates.
class PreferencesCloudSettingsView final : public QWidget {
    Q_OBJECT
public:
    // Builds the credential form for the inputs, as a child of the given parent.
    using FormFactory = std::function<QWidget*(PreferencesCloudCredentialFormModel::Inputs inputs, QWidget* parent)>;

    PreferencesCloudSettingsView(PreferencesCloudSettingsModel& model, FormFactory makeForm, QWidget* parent = nullptr);

    // The form on show, if any.
    QWidget* credentialForm() const { return m_form; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();
    void clear(QVBoxLayout* layout, QWidget* keep);
    void buildStorageSection();
    void buildMiddle();
    void buildHostedSections(QVBoxLayout* middle);
    void buildSummary(QVBoxLayout* middle);
    void buildUploadsWindowSection();

    PreferencesCloudSettingsModel& m_model;
    FormFactory m_makeForm;
    bool m_appeared = false;
    bool m_refreshPending = false;

    QVBoxLayout* m_storage = nullptr;
    QVBoxLayout* m_middle = nullptr;
    QVBoxLayout* m_uploads = nullptr;
    QPointer<QWidget> m_form;
    quint64 m_formGeneration = 0;
};
