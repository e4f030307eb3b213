// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts of the schedule as it leaves the program: the PDF report, the
// workbook and the export commands.
namespace ui::texts {

inline const QString reportTitle = QStringLiteral("جدول میلگرد مقاطع");
// %1 the file's name, or untitled.
inline const QString reportFile = QStringLiteral("پرونده: %1");
// The date's label, then the dates as they read from the left: %2 the
// Gregorian date in brackets, then %1 the Solar Hijri one, next to the label.
inline const QString reportDateLabel = QStringLiteral("تاریخ: ");
inline const QString reportDates = QStringLiteral("(%2) %1");
// The design codes the analysis program named (%1), parted by "، ", as
// every list of the report is.
inline const QString reportCodes = QStringLiteral("آیین‌نامه طراحی: %1");
inline const QString listSeparator = QStringLiteral("، ");
// What the rows were suggested and checked with: %1 f'c and %2 fy in MPa,
// each value the rows take, from their export, their section's grade or the rules;
// then %1 the cover, %2 the stirrup, %3 the largest aggregate in mm, %4 the
// layers at most, and whether suggestions kept to buildable arrangements;
// then the diameters on hand, each "T%1".
inline const QString reportChecks = QStringLiteral(
    "کنترل‌ها به آیین‌نامه ACI 318-19 با f'c = %1 MPa و fy = %2 MPa");
inline const QString reportFace = QStringLiteral(
    "پوشش %1 میلی‌متر، خاموت %2 میلی‌متر، بزرگ‌ترین سنگدانه %3 میلی‌متر، "
    "حداکثر %4 لایه");
inline const QString reportDiameters = QStringLiteral("قطرهای موجود: %1");
inline const QString reportDiameter = QStringLiteral("T%1");
inline const QString reportAnyArrangement =
    QStringLiteral("، پیشنهاد از همه چیدمان‌ها");
inline const QString reportPage = QStringLiteral("صفحه %1 از %2");
// After the last line kept of a cell cut short.
inline const QString cutShort = QStringLiteral(" …");
inline const QString rowNumberHeader = QStringLiteral("ردیف");
inline const QString countsTitle = QStringLiteral("شمار ردیف‌ها");
inline const QString sheetName = QStringLiteral("مقاطع");
// The sheets of the beams' workbook.
inline const QString scheduleSheetName = QStringLiteral("جدول تیرها");
inline const QString barListSheetName = QStringLiteral("فهرست میلگردها");
inline const QString takeoffSheetName = QStringLiteral("متره میلگرد");

// The window's export commands and their messages.
inline const QString exportPdf = QStringLiteral("خروجی PDF…");
inline const QString exportExcel = QStringLiteral("خروجی Excel…");
inline const QString pdfFilter = QStringLiteral("گزارش PDF (*.pdf)");
inline const QString excelFilter = QStringLiteral("کارپوشه Excel (*.xlsx)");
inline const QString exportProgress = QStringLiteral("نوشتن «%1»…");
inline const QString cancelExport = QStringLiteral("لغو");
inline const QString exportedFile = QStringLiteral("«%1» نوشته شد");
inline const QString fileNotExported = QStringLiteral("پرونده «%1» نوشته نشد: %2");
// The workbook's library could not be loaded, or refused the workbook (%1
// its own words).
inline const QString workbookLibraryMissing =
    QStringLiteral("کتابخانه کارپوشه (libxlsxwriter) بار نشد — %1");
inline const QString workbookNotWritten = QStringLiteral("کتابخانه کارپوشه آن را ننوشت — %1");

} // namespace ui::texts
