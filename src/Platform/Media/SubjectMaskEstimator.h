#pragma once

#include "Platform/Media/ImageProcessor.h"

#include <QImage>
#include <QString>

#include <expected>

struct SubjectMaskError {
    QString detail;  // what went wrong, for the log

    QString description() const;
    bool operator==(const SubjectMaskError&) const = default;
};

// Estimates which pixels of an image belong to its foreground subject. Thread-safe: calls may run
// at once on any thread and block until the mask is made.
class SubjectMaskEstimator {
public:
    virtual ~SubjectMaskEstimator() = default;
    // A Format_Grayscale8 mask of the image's pixel size: 255 inside the subject, 0 outside, soft
    // values along the subject's edge. All zero when no subject stands out. Fails on a null image.
    virtual std::expected<QImage, SubjectMaskError> subjectMask(const QImage& image) const = 0;
};

// GrabCut (by the image processor) behind SubjectMaskEstimator: on a copy at most `workingSide` pixels on its long
// side, seeded from the border colour (pixels close to it and the border band are probable
// background, the rest probable foreground). An approximation: it separates a subject from a
// plain or evenly textured surround, not from a busy photograph.
class GrabCutSubjectMaskEstimator final : public SubjectMaskEstimator {
public:
    static constexpr int workingSide = 640;
    static constexpr int iterations = 4;

    explicit GrabCutSubjectMaskEstimator(const ImageProcessor& processor = sharedImageProcessor())
        : m_processor(processor)
    {
    }

    // Fails with the processor's error when it cannot process the image.
    std::expected<QImage, SubjectMaskError> subjectMask(const QImage& image) const override;

private:
    const ImageProcessor& m_processor;
};
