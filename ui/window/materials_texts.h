// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <QString>

// The materials and the framing, as the settings and the import's preview
// name them.
namespace ui::texts {

inline const QString framingLabel = QStringLiteral("قاب خمشی");
inline const QString framingSpecial = QStringLiteral("ویژه");
inline const QString framingIntermediate = QStringLiteral("متوسط");
inline const QString framingOrdinary = QStringLiteral("معمولی");
// What a screen reader says of the framing's choice.
inline const QString framingDescription = QStringLiteral(
    "نوع قاب خمشی سازه برای ضوابط آیین‌نامه: ویژه، متوسط یا معمولی");

inline QString framingText(core::Framing framing)
{
    switch (framing) {
    case core::Framing::Intermediate:
        return framingIntermediate;
    case core::Framing::Ordinary:
        return framingOrdinary;
    case core::Framing::Special:
        break;
    }
    return framingSpecial;
}

// The preview: where each value comes from. A line opens with a Persian
// word, so that it reads right to left whatever Latin name it holds.
inline const QString importMaterials = QStringLiteral("مصالح و قاب طراحی:");
inline const QString importSteelFromTable =
    QStringLiteral("مقدار fy از جدول مصالح میلگرد خروجی (Rebar Data) خوانده شد.");
inline const QString importConcreteFromTable =
    QStringLiteral("مقدار f'c از جدول مصالح بتن خروجی (Concrete Data) خوانده شد.");
inline const QString importConcreteFromNames = QStringLiteral(
    "مقدار f'c از رده بتن در نام مقطع‌ها خوانده شد.");
inline const QString importFramingFromTable =
    QStringLiteral("نوع قاب از جدول Concrete Frame Design Overwrites خوانده شد.");
// %1 what is not said (fy, f'c, the framing), %2 how many locations lack it.
inline const QString importFromSettings = QStringLiteral(
    "خروجی %1 را نمی‌گوید؛ مقدار تنظیمات جدول به کار می‌رود و می‌توانید آن را تغییر دهید.");
inline const QString importPartlyFromSettings = QStringLiteral(
    "خروجی %1 را برای %2 محل تیر نمی‌گوید؛ برای آن‌ها مقدار تنظیمات جدول به کار می‌رود و می‌توانید "
    "آن را تغییر دهید.");
inline const QString importFraming = QStringLiteral("نوع قاب");

} // namespace ui::texts
