#pragma once

#include "Services/Cloud/CloudCredentialTransferPayload.h"

#include <QString>

#include <functional>

class QWidget;

// Presents the Cloud pane's window-modal sheets. Each call shows one sheet over `parent`
// and reports exactly one of its callbacks, on the GUI thread, unless `parent` goes first.
class CloudSettingsSheets {
public:
    virtual ~CloudSettingsSheets() = default;

    virtual void showPasswordGate(QWidget* parent, const QString& purposeDescription,
                                  std::function<void()> onVerified,
                                  std::function<void()> onReset,
                                  std::function<void()> onCancel) = 0;

    virtual void showExportSheet(QWidget* parent, const CloudCredentialTransferPayload& payload,
                                 std::function<void(const QString& filePath)> onExported,
                                 std::function<void()> onCancel) = 0;

    virtual void showImportSheet(QWidget* parent, const QString& filePath,
                                 std::function<void(const CloudCredentialTransferPayload&)> onImported,
                                 std::function<void()> onCancel) = 0;
};
