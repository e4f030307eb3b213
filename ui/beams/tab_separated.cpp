// SPDX-License-Identifier: GPL-3.0-or-later
#include "beams/tab_separated.h"

namespace ui {

// Ends the line even when there are no cells; a CR LF inside a cell becomes two blanks, one for
// each character.
void appendTabSeparated(QString& text, std::span<const QString> cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) {
            text += u'\t';
        }
        QString cell = cells[column];
        text += cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    }
    text += u'\n';
}

} // namespace ui
