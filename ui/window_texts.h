#pragma once

#include <QString>

// Captions of the window's labels and button; every blank is part of the caption.
namespace ui::texts {

inline const QString requiredAreaCaption =
    QStringLiteral(" سطح مقطع آرماتور  را وارد کنيد (cm2 )   ");
inline const QString designCaption = QStringLiteral("  طراحي تعداد و قطر  ميلگرد ");
inline const QString chooseRebarCaption =
    QStringLiteral("لطفا قطر و تعداد ميلگردها را انتخاب کنيد");
inline const QString creditLine = QStringLiteral("Morvalen " MORVALEN_VERSION);

} // namespace ui::texts
