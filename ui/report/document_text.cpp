// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/document_text.h"

namespace ui {

// Replaces three Arabic letters one for one with Persian ones, so the text keeps its length.
QString documentText(QString text)
{
    const QChar persianYeh(0x06CC);
    return text.replace(QChar(0x064A), persianYeh)
        .replace(QChar(0x0649), persianYeh)
        .replace(QChar(0x0643), QChar(0x06A9));
}

} // namespace ui
