// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the user reads when an analysis program's export cannot be read, and
// how its rows are placed on a beam.
namespace ui::texts {

inline const QString exportNotOpened = QStringLiteral("پرونده «%1» وارد نشد: %2");
inline const QString exportTooLarge = QStringLiteral(
    "پرونده بزرگ‌تر از آن است که خروجی برنامه تحلیل باشد (256 مگابایت).");
inline const QString exportNotZip =
    QStringLiteral("پرونده کارپوشه اکسل (xlsx) نیست یا آسیب دیده است.");
inline const QString exportDamagedPart = QStringLiteral("بخش «%1» کارپوشه آسیب دیده است.");
inline const QString exportPartMissing = QStringLiteral("کارپوشه بخش «%1» را ندارد.");
inline const QString exportPartTooLarge = QStringLiteral(
    "بخش «%1» کارپوشه بزرگ‌تر یا فشرده‌تر از آن است که خوانده شود.");
inline const QString exportPartOutside = QStringLiteral(
    "کارپوشه به بخش «%1» بیرون از خودش اشاره می‌کند.");
inline const QString exportBadXml = QStringLiteral("بخش «%1» کارپوشه خوانا نیست (سطر %2).");
inline const QString exportTooManyRows = QStringLiteral("برگه «%1» بیش از 1048576 سطر دارد.");
// A password-protected workbook: the whole file, or one entry of its archive.
inline const QString exportEncrypted =
    QStringLiteral("کارپوشه رمزگذاری شده است؛ آن را بدون رمز ذخیره کنید و دوباره وارد کنید.");
inline const QString exportPartEncrypted =
    QStringLiteral("بخش «%1» کارپوشه رمزگذاری شده است؛ کارپوشه را بدون رمز ذخیره کنید.");
// %1 the part, %2 the bound (Excel's own, per cell).
inline const QString exportCellTooLong = QStringLiteral(
    "خانه‌ای در بخش «%1» کارپوشه بیش از %2 نویسه دارد.");
// %1 the table, %2 the bound.
inline const QString exportTableTooLong = QStringLiteral("جدول «%1» بیش از %2 سطر دارد.");
inline const QString exportNoTable = QStringLiteral(
    "جدول «Concrete Beam Flexure Envelope» (طراحی خمشی تیرهای بتنی) در پرونده پیدا نشد.");
inline const QString exportNoColumn = QStringLiteral("جدول «%1» ستون «%2» را ندارد.");
inline const QString exportBadUnits = QStringLiteral(
    "واحد سطح مقطع «%1» در جدول «%2» خوانده نشد؛ mm²، cm² یا in² پذیرفته می‌شود.");
inline const QString exportBadStrengthUnits = QStringLiteral(
    "واحد مقاومت «%1» در جدول «%2» خوانده نشد؛ MPa، N/mm²، kN/m²، kgf/cm²، psi یا ksi پذیرفته "
    "می‌شود.");

// Where on its beam a row lies.
inline const QString topFace = QStringLiteral("بالا");
inline const QString bottomFace = QStringLiteral("پایین");
inline const QString startLocation = QStringLiteral("ابتدا");
inline const QString middleLocation = QStringLiteral("وسط");
inline const QString endLocation = QStringLiteral("انتها");
// Face, then location: "بالا، ابتدا".
inline const QString position = QStringLiteral("%1، %2");

// Why an imported beam is not detailed. The quantities:
inline const QString topArea = QStringLiteral("As بالا");
inline const QString bottomArea = QStringLiteral("As پایین");
// %1 the quantity, %2 the location, %3 the cell as the export holds it.
inline const QString beamCellUnread = QStringLiteral("%1 در %2 خوانده نشد: «%3».");
inline const QString beamCellEmpty = QStringLiteral("%1 در %2 خالی است.");
// %1 the location, %2 the table.
inline const QString beamLocationMissing = QStringLiteral("تیر در %1 سطری در جدول «%2» ندارد.");
inline const QString beamLocationTwice =
    QStringLiteral("تیر در %1 بیش از یک سطر در جدول «%2» دارد.");
// %1 the location as the export names it, %2 the table.
inline const QString beamLocationUnknown = QStringLiteral("مکان «%1» در جدول «%2» شناخته نشد.");
// Locations given as distances, not three of them apart: %1 the table.
inline const QString beamDistancesUnplaced = QStringLiteral(
    "فاصله‌های تیر در جدول «%1» سه مکان جدا نیستند.");
// %1 the unit, %2 the table.
inline const QString exportBadShearUnits = QStringLiteral(
    "واحد «%1» در جدول «%2» خوانده نشد؛ mm²/m، cm²/m یا in²/ft پذیرفته می‌شود.");
inline const QString beamWithoutSize = QStringLiteral("اندازه مقطع «%1» از نامش خوانده نشد.");
inline const QString beamWithoutLength = QStringLiteral("طول تیر خوانده نشد.");

} // namespace ui::texts
