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
inline const QString checkSkinNeeded = QStringLiteral("آرماتور جلد لازم است");
inline const QString checkNoHeight = QStringLiteral("ارتفاع مقطع وارد نشده");
inline const QString checkUnreadableHeight =
    QStringLiteral("ارتفاع را به میلی‌متر وارد کنید");
inline const QString checkDoesNotFit = QStringLiteral("در عرض مقطع جا نمی‌شود");
// %1 the first layer's spacing, %2 the largest allowed, in mm.
inline const QString checkSpacing =
    QStringLiteral("فاصله میلگردها برای کنترل ترک زیاد است (s = %1 > %2 mm)");
inline const QString checkLeastBuildable = QStringLiteral("کمترین چیدمان اجرایی");
inline const QString checkTooSmall = QStringLiteral("مقطع برای این سطح کوچک است");
inline const QString checkMinimumGoverns =
    QStringLiteral("حداقل آرماتور آیین‌نامه حاکم است");

} // namespace ui::texts
