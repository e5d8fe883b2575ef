#pragma once

#include <QByteArray>

// Whole reads and writes on an open descriptor, from its first byte, through interrupted and short
// calls.
namespace DescriptorIo {

// Up to `most` bytes from the start; fewer where the file is shorter or a read fails.
QByteArray readFromStart(int descriptor, qsizetype most);

// `bytes` from the start (the file is not truncated); false when a write fails.
bool writeFromStart(int descriptor, const QByteArray& bytes);

} // namespace DescriptorIo
