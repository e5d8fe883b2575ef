#pragma once

#include "Services/TextRecognition/CustomOCRModel.h"

#include <QObject>
#include <QString>

#include <optional>

class CustomOCRModelStore;

// Saves a model as the custom model sheet drafted it, through the store: adds it or updates the
// stored one, then writes its key. The keychain answers later, so the flow outlives whoever
// started it (it belongs to the store) and always finishes, rollback included, then deletes
// itself. GUI thread.
//
// - Adding: the model is appended; a key that cannot be saved removes it again.
// - Editing: when the base URL's origin (scheme, host, port) differs from the stored model's, the
//   stored key is deleted before the model points elsewhere, and `hasAPIKey` is false; otherwise
//   the stored key and its flag stay. A typed key then replaces it; when that fails the edited fields stay saved.
// - A model removed meanwhile is left removed.
class CustomOCRModelSaveFlow final : public QObject {
    Q_OBJECT
public:
    struct Draft {
        CustomOCRModel model;
        QString apiKey;  // trimmed; empty keeps (or, after an origin change, drops) the stored key
        // The model as the sheet opened it; none adds `model`.
        std::optional<CustomOCRModel> editing;
    };

    // Starts at once; `finished` comes on a later turn of the event loop.
    static CustomOCRModelSaveFlow* start(CustomOCRModelStore& store, Draft draft);

    // The stored key no longer goes with the model: the draft's base URL names another origin
    // than the stored model's, where the key belongs.
    static bool dropsStoredKey(const CustomOCRModel& stored, const CustomOCRModel& draft);

signals:
    // None on success, else the key store's error text.
    void finished(const std::optional<QString>& error);

private:
    CustomOCRModelSaveFlow(CustomOCRModelStore& store, Draft draft);
    void run();
    void writeKey();
    void finish(std::optional<QString> error);

    CustomOCRModelStore& m_store;
    Draft m_draft;
};
