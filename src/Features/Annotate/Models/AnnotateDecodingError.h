#pragma once

#include <QString>

// Why a stored annotation value could not be read.
struct AnnotateDecodingError {
    QString reason;
    QString description() const { return reason; }
};
