// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dropped_file.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace ui {

// Picks the one local file out of a drag's URLs; an empty string means there is none, which is
// what the drag-enter test relies on.
QString droppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

void acceptDroppedFile(QDragEnterEvent& event)
{
    if (!droppedFile(event.mimeData()).isEmpty()) {
        event.acceptProposedAction();
    }
}

} // namespace ui
