// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDragEnterEvent;
class QMimeData;

namespace ui {

// The local file a drag carries, if it carries one file: a sections table
// dropped on either window.
QString droppedFile(const QMimeData* data);

// Accepts a drag that carries one local file.
void acceptDroppedFile(QDragEnterEvent& event);

} // namespace ui
