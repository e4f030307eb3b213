// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts of the sections table: its column headers, which its copies also
// start with, and what a screen reader hears after a paste.
namespace ui::texts {

inline const QString sectionNameHeader = QStringLiteral("نام مقطع");
inline const QString requiredAreaHeader = QStringLiteral("سطح مقطع مورد نياز (cm2)");
inline const QString arrangementHeader = QStringLiteral("ميلگرد پيشنهادي");
inline const QString providedAreaHeader = QStringLiteral("سطح مقطع کل (cm2)");
inline const QString verdictHeader = QStringLiteral("نتيجه بررسي");
inline const QString widthHeader = QStringLiteral("عرض b (mm)");
inline const QString layersHeader = QStringLiteral("لایه‌ها");

// A row's layers: in one, "4"; in two, "4 + 2" (%1 the first, %2 the
// second); or the arrangement fits in none.
inline const QString twoLayers = QStringLiteral("%1 + %2");
inline const QString doesNotFit = QStringLiteral("جا نمی‌شود");
// The verdict cell of a row whose width keeps it from a suggestion.
inline const QString unreadableWidth =
    QStringLiteral("عرض را به میلی‌متر وارد کنید");
inline const QString nothingFits =
    QStringLiteral("در این عرض دو میلگرد جا نمی‌شود");

// After a paste: %1 rows filled, %2 of them unreadable.
inline const QString pastedRows = QStringLiteral("%1 رديف پر شد، %2 رديف خوانده نشد");

// What a screen reader hears for an empty cell, and the tip of an
// arrangement set by hand in the main window.
inline const QString emptyName = QStringLiteral("بدون نام");
inline const QString emptyArea = QStringLiteral("سطح مقطع وارد نشده");
inline const QString settingsWidth = QStringLiteral("عرض تنظیمات مقطع");
inline const QString noArrangement = QStringLiteral("بدون میلگرد: سطح مقطع خوانده نشد");
// A row without a name (%1 its number), and a cell's editor: %1 the
// column, %2 the row.
inline const QString rowNumber = QStringLiteral("ردیف %1");
inline const QString cellEditorName = QStringLiteral("%1، %2");
inline const QString setByHandTip = QStringLiteral("میلگرد در پنجره اصلی تعیین شده است");

} // namespace ui::texts
