// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// A text as the documents the program writes (the PDF report and the
// workbook) spell it: with the Persian yeh and keheh, which a Persian
// keyboard types and a search for "میلگرد" or "تایید" looks for, in place
// of the Arabic yeh, alef maksura and kaf. The window's own texts keep the
// letters they are written with.
QString documentText(QString text);

} // namespace ui
