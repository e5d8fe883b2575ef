#pragma once

#include "Features/Preferences/Models/PreferencesCloudCredentialFormModel.h"

#include <memory>

class QWidget;

// The cloud pane's credential form over the process's cloud services, for the pane to host.
namespace CloudCredentialFormWiring {

// The form's services over the process's cloud state, keychain, providers, settings password and
// Google sign-in; one set for the process.
std::shared_ptr<CloudCredentialFormServices> services();
// The form widget and its model, which goes with it; the pane hands a later imported archive to
// the model (setImportedPayload).
struct Form {
    QWidget* widget = nullptr;
    PreferencesCloudCredentialFormModel* model = nullptr;
};
Form makeForm(PreferencesCloudCredentialFormModel::Inputs inputs, QWidget* parent = nullptr);

} // namespace CloudCredentialFormWiring
