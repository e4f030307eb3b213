// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Captions of the window's labels and button; every blank is part of the caption.
namespace ui::texts {

inline const QString requiredAreaCaption =
    QStringLiteral(" سطح مقطع آرماتور  را وارد کنيد (cm2 )   ");
inline const QString designCaption = QStringLiteral("  طراحي تعداد و قطر  ميلگرد ");
inline const QString chooseRebarCaption =
    QStringLiteral("لطفا قطر و تعداد ميلگردها را انتخاب کنيد");
// The suggestion's menu item, and the button's tip naming its key (%1).
inline const QString suggestName = QStringLiteral("پیشنهاد آرماتور");
inline const QString suggestTip = QStringLiteral("پیشنهاد آرماتور: %1");
inline const QString creditLine = QStringLiteral("Morvalen " MORVALEN_VERSION);

// The sections table: its menu item in the main window and the button's tip
// naming its key (%1), its window and its commands.
inline const QString sectionsName = QStringLiteral("جدول مقاطع");
inline const QString sectionsTip = QStringLiteral("جدول مقاطع: %1");
inline const QString sectionsTitle = QStringLiteral("جدول مقاطع - Morvalen");
inline const QString pasteSections = QStringLiteral("چسباندن مقاطع");
inline const QString copySections = QStringLiteral("رونوشت رديفها");
inline const QString insertSection = QStringLiteral("افزودن رديف");
inline const QString removeSections = QStringLiteral("حذف رديفها");
inline const QString nextSuggestion = QStringLiteral("پیشنهاد بعدی");
inline const QString showInWindow = QStringLiteral("نمایش در پنجره اصلی");

// Names a screen reader gives the controls; %1 is the group number.
inline const QString diameterListName = QStringLiteral("قطر ميلگرد، گروه %1");
inline const QString countListName = QStringLiteral("تعداد ميلگرد، گروه %1");
inline const QString requiredAreaName = QStringLiteral("سطح مقطع آرماتور مورد نياز (cm2)");
inline const QString designName = QStringLiteral("طراحي تعداد و قطر ميلگرد");
inline const QString summaryName = QStringLiteral("خلاصه ميلگردهاي انتخابي");
inline const QString totalAreaName = QStringLiteral("سطح مقطع کل");
inline const QString warningName = QStringLiteral("هشدار");
inline const QString verdictName = QStringLiteral("نتيجه بررسي");

} // namespace ui::texts
