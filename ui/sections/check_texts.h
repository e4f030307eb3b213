// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the sections table's check column says of a row, values in Latin
// digits; several are joined by the separator.
namespace ui::texts {

inline const QString checkSeparator = QStringLiteral("؛ ");
inline const QString checkMet = QStringLiteral("مطابق آیین‌نامه");
// %1 As,min in cm².
inline const QString checkBelowMinimum = QStringLiteral("کمتر از حداقل آرماتور (As,min = %1 cm2)");
// %1 the tension strain at the nominal strength, %2 the least allowed.
inline const QString checkNotDuctile =
    QStringLiteral("شکل‌پذیری کافی نیست (εt = %1 < %2)");
// Skin bars on a deep face: %1 h/2, over which they run from the tension
// face, %2 their largest spacing (the crack-control limit), in mm.
inline const QString checkSkinNeeded = QStringLiteral(
    "آرماتور جلد لازم است: در هر دو وجه کناری تا h/2 = %1 mm از وجه کششی، با فاصله حداکثر %2 mm");
inline const QString checkNoHeight = QStringLiteral("ارتفاع مقطع وارد نشده");
inline const QString checkUnreadableHeight =
    QStringLiteral("ارتفاع را به میلی‌متر وارد کنید");
inline const QString checkDoesNotFit = QStringLiteral("در عرض مقطع جا نمی‌شود");
// %1 the first layer's spacing, %2 the largest allowed, in mm.
inline const QString checkSpacing =
    QStringLiteral("فاصله میلگردها برای کنترل ترک زیاد است (s = %1 > %2 mm)");
inline const QString checkLeastBuildable = QStringLiteral("کمترین چیدمان اجرایی");
inline const QString checkTooSmall = QStringLiteral("مقطع برای این سطح کوچک است");
// Bars set by hand that give less than the required area.
inline const QString checkBelowRequired = QStringLiteral("کمتر از سطح مقطع مورد نیاز");
// Why an overstressed ("o/s") row has no bars.
inline const QString checkOverstressed = QStringLiteral("ابعاد مقطع برای لنگر خمشی کافی نیست");
// An imported row's minimum steel, said once: in the report's assumptions
// and in the check's tooltip.
// A beam's station: %1 the area it asks, which its verdict is for.
inline const QString stationAreaTip = QStringLiteral(
    "سطح لازم این ایستگاه تیر \u2066%1 cm²\u2069 است (با سهم پیچش یا حداقل قاب) و حکم برای آن است");
inline const QString importedMinimum = QStringLiteral(
    "سطح مقطع برنامه تحلیل حداقل آرماتور آیین‌نامه (9.6.1.2 و 9.6.1.3) را در بر دارد و دوباره کنترل نمی‌شود");
inline const QString checkMinimumGoverns =
    QStringLiteral("حداقل آرماتور آیین‌نامه حاکم است");

} // namespace ui::texts
