// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace ui {

// `morvalen --export OUT IN`: reads IN, a sections file or UTF-8 text laid
// out as a paste (with the paste's rules), and writes OUT in the format its
// extension names, with numbers read and written by the locale and the
// report dated today. Returns why it could not, or nothing; on failure no
// OUT is left behind.
QString runExportCommand(const QString& out, const QString& in, const QLocale& locale, QDate today);

} // namespace ui
