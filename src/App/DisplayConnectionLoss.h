#pragma once

#include <QString>

#include <functional>

// Qt's X11 and Wayland platforms end the process with exit(1) once their display connection
// breaks. exit() runs every static destructor while worker threads still run and process-wide
// owners still hold windows, which crashes. Qt warns of the loss just before; from then on this
// runs `beforeEnd` (GUI thread) and ends the process with status 1 without exit handlers.
// Installs a Qt message handler that passes every message on to the one installed before.
void endAtOnceOnLostDisplay(std::function<void()> beforeEnd);

// Whether `message` is the platform's warning that its display connection broke.
bool isLostDisplayWarning(const QString& message);
