// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// `morvalen --export OUT IN [--width MM] [--story NAME]...`: reads IN, a
// sections file, an analysis program's beam design export (the stories
// named, or all), or UTF-8 text laid out as a paste (with the paste's
// rules, its columns as the paste would propose them), and writes OUT in the format its extension
// names, with numbers read and written by the locale and the report dated
// today. Rows are suggested by the settings' rules, in a face of the row's
// own width or else of the given width, or else the settings'. Returns why
// it could not, or nothing; on failure no OUT is left behind.
QString runExportCommand(const QString& out, const QString& in, const QLocale& locale, QDate today,
                         std::optional<int> width = std::nullopt, const QStringList& stories = {});

} // namespace ui
