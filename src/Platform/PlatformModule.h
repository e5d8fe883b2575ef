#pragma once

#include <QString>

#include <expected>

// The loadable modules of the program: shared objects of its own that hold the services over large
// libraries (Tesseract …), installed beside the program and opened with dlopen the first time one
// of their services is used, so that a start maps none of those libraries. Each exports C functions.
namespace PlatformModule {

// The folder the modules are looked for in: the one of the file that holds the platform's code
// (the program, or the platform's shared library in a build of shared modules).
QString folder();

// The address of the C function `symbol` of the module `fileName` ("dezavovuru-textrecognition.so")
// in `folder`, the module opened on the first call; any thread. The error says which file or
// function is missing, and why.
std::expected<void*, QString> resolve(const QString& folder, const QString& fileName, const char* symbol);

} // namespace PlatformModule
