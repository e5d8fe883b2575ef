#pragma once

#include "Common/Annotate/AnnotateDecodingError.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <expected>

// A named set of mockup rotations (degrees), perspective and padding (points). The built-in
// presets get a random id once per process; no preset id outlives the process.
struct MockupPreset {
    QUuid id;
    QString name;
    double rotationX = 0;
    double rotationY = 0;
    double rotationZ = 0;
    double perspective = 0;
    double padding = 0;

    static const MockupPreset& flat();
    static const MockupPreset& leftTilt();
    static const MockupPreset& rightTilt();
    static const MockupPreset& topView();
    static const MockupPreset& isometricLeft();
    static const MockupPreset& isometricRight();
    static const MockupPreset& heroShot();
    static const MockupPreset& dramatic();

    // The seven keys; the id in its standard textual form.
    QJsonObject toJson() const;
    // All seven keys required.
    static std::expected<MockupPreset, AnnotateDecodingError> fromJson(const QJsonValue& value);

    // Numbers by value, so 0 and -0 are equal.
    bool operator==(const MockupPreset&) const = default;
};

// 0 and -0 hash alike.
size_t qHash(const MockupPreset& preset, size_t seed = 0) noexcept;
