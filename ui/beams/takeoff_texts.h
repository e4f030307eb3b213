// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the take-off's lines say: which part of the table a line is, the
// face and kind of a bar, and the story of a total.
namespace ui::texts {

// The take-off's column headers, in its order.
inline const QString takeoffPart = QStringLiteral("بخش");
inline const QString takeoffType = QStringLiteral("تیپ");
inline const QString takeoffFace = QStringLiteral("وجه");
inline const QString takeoffKind = QStringLiteral("نوع");
inline const QString takeoffCount = QStringLiteral("تعداد");
inline const QString takeoffDiameter = QStringLiteral("قطر");
inline const QString takeoffCutLength = QStringLiteral("طول برش");
inline const QString takeoffBeams = QStringLiteral("تعداد تیر");
inline const QString takeoffTotalLength = QStringLiteral("طول کل");
inline const QString takeoffWeight = QStringLiteral("وزن");
inline const QString takeoffStory = QStringLiteral("طبقه");
inline const QString takeoffPerConcrete = QStringLiteral("kg/m³");

// The part: a bar of the bar list, or a total.
inline const QString barLinePart = QStringLiteral("میلگرد");
inline const QString totalPart = QStringLiteral("جمع");
// The building's totals, in the story's column.
inline const QString wholeBuilding = QStringLiteral("همه");

// The faces.
inline const QString sideFace = QStringLiteral("جانبی");
inline const QString stirrupFace = QStringLiteral("خاموت");

// The kinds.
inline const QString continuousKind = QStringLiteral("سراسری");
inline const QString extraStartKind = QStringLiteral("تقویتی ابتدا");
inline const QString extraMiddleKind = QStringLiteral("تقویتی وسط");
inline const QString extraEndKind = QStringLiteral("تقویتی انتها");
inline const QString sideKind = QStringLiteral("جانبی");
inline const QString hoopStartKind = QStringLiteral("خاموت ابتدا");
inline const QString hoopMiddleKind = QStringLiteral("خاموت وسط");
inline const QString hoopEndKind = QStringLiteral("خاموت انتها");
// The hoops of a beam whose hinge zones meet: one zone over its length.
inline const QString hoopWholeKind = QStringLiteral("خاموت سراسری");
// A stirrup's legs beyond the hoop's two, zone by zone.
inline const QString crosstieStartKind = QStringLiteral("سنجاقی ابتدا");
inline const QString crosstieMiddleKind = QStringLiteral("سنجاقی وسط");
inline const QString crosstieEndKind = QStringLiteral("سنجاقی انتها");
inline const QString crosstieWholeKind = QStringLiteral("سنجاقی سراسری");

} // namespace ui::texts
