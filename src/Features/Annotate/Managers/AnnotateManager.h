#pragma once

#include <QHash>
#include <QStringList>
#include <QUuid>

#include <memory>

class FeatureAvailability;
struct AnnotationSessionData;
struct QuickAccessItem;

// Opens the annotation editor windows. This version has no editor yet: every request to open one
// is reported as not available. The session cache is kept, so that an editor built later finds
// what was handed to it. GUI thread only.
class AnnotateManager {
public:
    explicit AnnotateManager(const FeatureAvailability& availability);

    static AnnotateManager& shared();

    // A new, empty editor window.
    void openEmptyAnnotation();
    // The editor of a quick-access card.
    void openAnnotation(const QuickAccessItem& item);
    // An editor for an image file, starting from `sessionData` when given.
    void openAnnotation(const QString& url, std::shared_ptr<const AnnotationSessionData> sessionData = nullptr);
    // One editor combining several images; nothing unless more than one file is given.
    void openCombineImages(const QStringList& urls);

    // Stores a card's editing session, replacing an earlier one.
    void saveSessionData(std::shared_ptr<const AnnotationSessionData> sessionData, const QUuid& itemID);
    std::shared_ptr<const AnnotationSessionData> sessionData(const QUuid& itemID) const;

private:
    void reportUnavailable() const;

    const FeatureAvailability& m_availability;
    QHash<QUuid, std::shared_ptr<const AnnotationSessionData>> m_sessionCache;
};
