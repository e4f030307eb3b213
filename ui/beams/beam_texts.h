// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a beam's line of the schedule says: its bars, its stirrups and its
// check, values in Latin digits; several findings are joined by the
// separator.
namespace ui::texts {

// Bars of one diameter: %1 how many, %2 the diameter in mm.
inline const QString barSet = QStringLiteral("%1 T %2");
// Side bars, as many on each side face.
inline const QString sideBarSet = QStringLiteral("%1 T %2 هر طرف");
// %1 the stirrup's diameter, %2 its spacing in mm, %3 its legs.
inline const QString stirrup = QStringLiteral("T%1 @ %2، %3 شاخه");
// Stirrups of a beam whose shear the export does not give.
inline const QString stirrupUnknown = QStringLiteral("نامعلوم");

// A beam type: %1 its number.
inline const QString beamType = QStringLiteral("B%1");

// The check.
inline const QString beamCheckSeparator = QStringLiteral("؛ ");
inline const QString beamCheckMet = QStringLiteral("مطابق آیین‌نامه");
inline const QString continuousBarsGovern = QStringLiteral("میلگرد سراسری حاکم است");
inline const QString stirrupDoesNotFit =
    QStringLiteral("خاموت جا نمی‌شود — مقطع را بزرگ‌تر کنید");
inline const QString sideBarsNotOnHand = QStringLiteral(
    "میلگرد جانبی از قطرهای موجود ساخته نمی‌شود");
// A face without a detailing: %1 the face.
inline const QString faceWithoutDiameters =
    QStringLiteral("%1: هیچ قطر موجودی برای میلگرد طولی این قاب مجاز نیست");
inline const QString faceTooMuchSteel = QStringLiteral(
    "%1: با هیچ میلگرد سراسری در هر سه مکان چیدمان اجرایی ساخته نمی‌شود");
// A station that fails: %1 where ("بالا، ابتدا"), %2 why.
inline const QString stationFails = QStringLiteral("%1: %2");
inline const QString stationShort = QStringLiteral("سطح میلگرد کافی نیست");
inline const QString stationDoesNotFit =
    QStringLiteral("در عرض مقطع جا نمی‌شود");
inline const QString stationBelowMinimum = QStringLiteral("کمتر از حداقل آرماتور");
inline const QString stationNotDuctile = QStringLiteral("شکل‌پذیری کافی نیست");
inline const QString stationSpacing = QStringLiteral("فاصله میلگردها برای کنترل ترک زیاد است");

// The schedule's column headers, in its order.
inline const QString scheduleStory = QStringLiteral("طبقه");
inline const QString scheduleLabel = QStringLiteral("نام تیر");
inline const QString scheduleType = QStringLiteral("تیپ");
inline const QString scheduleSection = QStringLiteral("مقطع");
inline const QString scheduleWidth = QStringLiteral("b");
inline const QString scheduleHeight = QStringLiteral("h");
inline const QString scheduleLength = QStringLiteral("طول");
inline const QString scheduleTopContinuous = QStringLiteral("بالا سراسری");
inline const QString scheduleTopStart = QStringLiteral("بالا ابتدا");
inline const QString scheduleTopMiddle = QStringLiteral("بالا وسط");
inline const QString scheduleTopEnd = QStringLiteral("بالا انتها");
inline const QString scheduleBottomContinuous = QStringLiteral("پایین سراسری");
inline const QString scheduleBottomStart = QStringLiteral("پایین ابتدا");
inline const QString scheduleBottomMiddle = QStringLiteral("پایین وسط");
inline const QString scheduleBottomEnd = QStringLiteral("پایین انتها");
inline const QString scheduleSideBars = QStringLiteral("میلگرد جانبی");
inline const QString scheduleStirrupStart = QStringLiteral("خاموت ابتدا");
inline const QString scheduleStirrupMiddle = QStringLiteral("خاموت وسط");
inline const QString scheduleStirrupEnd = QStringLiteral("خاموت انتها");
inline const QString scheduleHinge = QStringLiteral("ناحیه ویژه");
inline const QString scheduleWeight = QStringLiteral("وزن");
inline const QString scheduleCheck = QStringLiteral("کنترل");

} // namespace ui::texts
