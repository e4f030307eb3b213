// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the beams' schedule report says: its parts' headings and columns,
// and its first page's assumptions. Values in Latin digits.
namespace ui::texts {

inline const QString scheduleReportTitle = QStringLiteral("جدول تیرها");

// The parts, in their order.
inline const QString assumptionsHeading = QStringLiteral("فرض‌ها");
inline const QString typesHeading = QStringLiteral("جدول تیپ‌ها");
inline const QString indexHeading = QStringLiteral("فهرست تیرها به تفکیک طبقه");
inline const QString barListHeading = QStringLiteral("فهرست میلگردها");
inline const QString takeoffHeading = QStringLiteral("متره میلگرد");

// The assumptions' columns, and their subjects.
inline const QString assumptionSubject = QStringLiteral("موضوع");
inline const QString assumptionText = QStringLiteral("فرض");
inline const QString codeSubject = QStringLiteral("آیین‌نامه");
inline const QString materialsSubject = QStringLiteral("مصالح");
inline const QString framingSubject = QStringLiteral("نوع قاب");
inline const QString rulesSubject = QStringLiteral("قواعد");
inline const QString cutsSubject = QStringLiteral("طول برش");
inline const QString exportSubject = QStringLiteral("خروجی");
inline const QString unusedSubject = QStringLiteral("به کار نرفته");

// %1 the design code the export names.
inline const QString exportCode = QStringLiteral("طراحی در برنامه تحلیل: %1");
inline const QString detailingCode = QStringLiteral(
    "جزئیات میلگردها، خاموت‌ها و کنترل‌ها: ACI 318-19");
// %1 f'c, %2 fy in MPa: of every section, %3 how many; or of those listed
// next, parted by the list separator.
inline const QString everySectionMaterials =
    QStringLiteral("همه %3 مقطع: f'c = %1 MPa، fy = %2 MPa");
inline const QString sectionMaterials = QStringLiteral("f'c = %1 MPa، fy = %2 MPa:");
inline const QString materialSections = QStringLiteral("مقطع‌ها: %1");
inline const QString concreteFromTable = QStringLiteral("f'c از جدول مصالح خروجی");
// %1 the settings' f'c.
inline const QString concreteFromNames = QStringLiteral(
    "f'c از رده بتن در نام مقطع، و برای مقطع بی‌رده از تنظیمات (%1 MPa)");
inline const QString steelFromTable = QStringLiteral("fy از جدول میلگرد خروجی");
// %1 the settings' fy.
inline const QString steelFromSettings = QStringLiteral("fy از تنظیمات: %1 MPa");
// %1 the framing, %2 how many beams.
inline const QString framingBeams = QStringLiteral("%1: %2 تیر");
inline const QString framingSpecial = QStringLiteral("قاب خمشی ویژه");
inline const QString framingIntermediate = QStringLiteral("قاب خمشی متوسط");
inline const QString framingOrdinary = QStringLiteral("قاب خمشی معمولی");
// %1 the settings' framing.
inline const QString framingFromSettings = QStringLiteral(
    "نوع قاب تیری که خروجی نمی‌گوید از تنظیمات: %1");
// %1 the tolerance in mm.
inline const QString typeRule = QStringLiteral(
    "تیپ: تیرهای هم‌مقطع با میلگردها، میلگرد جانبی، خاموت‌ها و نواحی یکسان و طول‌هایی "
    "که بیش از %1 mm با هم فرق ندارند؛ شماره به ترتیب نخستین تیر هر تیپ در خروجی");
inline const QString faceRule = QStringLiteral(
    "هر وجه: دست‌کم 2 میلگرد سراسری از یک قطر، و تقویتی هم‌قطر یا یک یا دو قطر کوچک‌تر "
    "در جایی که لازم است؛ بالا تنها در دو انتها");
// %1 the stock length in m.
inline const QString continuousCut =
    QStringLiteral("میلگرد سراسری: L؛ بلندتر از شاخه %1 m، یک وصله پوششی رده B به طول "
                   "max(1.3·ℓd، 300 mm) برای هر شاخه پس از نخستین (ℓd با ψt برای میلگرد بالا)");
inline const QString extraCut =
    QStringLiteral("میلگرد تقویتی: در هر انتها ℓe = max(0.3·L، ℓd)، در وسط ℓm = max(0.7·L، 2·ℓd)");
inline const QString sideCut = QStringLiteral("میلگرد جانبی: L");
inline const QString stirrupCut =
    QStringLiteral("خاموت بسته با دو قلاب 135 درجه: 2·(x1 + y1) + 2·max(6·ds، 75 mm)؛ "
                   "هر شاخه بیش از دو، سنجاقی به طول y1 + 2·max(6·ds، 75 mm)");
inline const QString stirrupCountRule =
    QStringLiteral("شمار خاموت هر ناحیه: طول ناحیه بخش بر s، گرد به بالا؛ نواحی 2h، L - 4h و 2h، "
                   "و یک ناحیه L وقتی 4h ≥ L");
inline const QString weightRule =
    QStringLiteral("وزن: π·d²/4 × 7850 kg/m³، یعنی 0.006165·d² کیلوگرم در هر متر (d به mm)");
inline const QString listRounding = QStringLiteral(
    "طول برش به سانتی‌متر بالاتر و وزن هر ردیف فهرست برای یک تیر به 0.01 kg گرد شده است؛ "
    "جمع‌های متره جمع همین ردیف‌هاست");
inline const QString anchorageNotCounted = QStringLiteral(
    "مهار میلگردها در تکیه‌گاه‌ها در طول برش شمرده نشده است");
// What the take-off leaves out, said at its head: %1 its parts, each with
// %1 how many beams.
inline const QString takeoffLeftOut = QStringLiteral("در این متره نیامده است: %1");
inline const QString leftOutBeams =
    QStringLiteral("%1 تیر بی جزئیات (نام آن‌ها در صفحه فرض‌ها)");
inline const QString leftOutFaces = QStringLiteral(
    "میلگرد وجهی از %1 تیر که چیدمان آن ساخته نمی‌شود");
inline const QString leftOutStirrups =
    QStringLiteral("خاموت %1 تیر که نامعلوم است یا جا نمی‌شود");
// %1 beams, %2 stories, %3 sections of the export.
inline const QString exportHeld = QStringLiteral("%1 تیر در %2 طبقه با %3 مقطع");
inline const QString shearHeld = QStringLiteral("برش و پیچش از پوش برش خروجی");
// %1 how many beams.
inline const QString shearMissing = QStringLiteral(
    "%1 تیر بی پوش برش در خروجی: خاموت آن‌ها نامعلوم و در متره نیامده است");
// %1 beams detailed, %2 their types.
inline const QString beamsDetailed = QStringLiteral("جزئیات داده شده: %1 تیر در %2 تیپ");
inline const QString designOnly = QStringLiteral(
    "لنگرها و ترکیب‌های بار خروجی: جزئیات از سطح میلگرد، برش و پیچش طراحی‌شده است");
// %1 the stories, parted by the list separator.
inline const QString storiesLeftOut =
    QStringLiteral("طبقه‌هایی که برگزیده نشد: %1");
// %1 how many, %2 the beams by story.
inline const QString beamsNotDetailed = QStringLiteral(
    "%1 تیر که خروجی جزئیات آن را نمی‌دهد (o/s یا خانه خالی؛ دلیل در کنترل ردیف آن): %2");

// The schedule's columns.
inline const QString typeColumn = QStringLiteral("تیپ");
inline const QString typeBeams = QStringLiteral("%1 تیر");
inline const QString beamsColumn = QStringLiteral("طبقه و نام تیرها");
inline const QString sectionColumn = QStringLiteral("مقطع، b × h (mm)، L (m)");
// %1 b, %2 h, %3 L.
inline const QString sectionSize = QStringLiteral("%1 × %2، L = %3");
inline const QString faceColumn = QStringLiteral("وجه");
inline const QString continuousColumn = QStringLiteral("سراسری");
inline const QString sideColumn = QStringLiteral("میلگرد جانبی");
// %1 the zone: ابتدا, وسط, انتها.
inline const QString stirrupColumn = QStringLiteral("خاموت %1، طول ناحیه");
// A zone's length, %1 in mm; and the one zone of a beam whose hinge zones meet.
inline const QString zoneLength = QStringLiteral("%1 mm");
inline const QString wholeZone = QStringLiteral("کل تیر");
inline const QString weightColumn = QStringLiteral("وزن تیر (kg)");
inline const QString checkColumn = QStringLiteral("کنترل");
// %1 the scale's denominator.
inline const QString drawingColumn = QStringLiteral("مقطع، 1:%1");
// %1 the scale's denominator.
inline const QString drawingRule = QStringLiteral(
    "مقطع هر تیپ به مقیاس 1:%1: در تکیه‌گاهی که میلگردهایش انبوه‌تر است (راست) و در وسط "
    "دهانه (چپ)، با خاموت ناحیه هر یک؛ خاموت خط‌چین: برش تیر در خروجی نیست");
// A story's labels and a beam's stories: ranges and their separators.
inline const QString storyRange = QStringLiteral("%1–%2");
// The labels stay on the line of their stories' colon.
inline const QString storyLabels = QStringLiteral("%1:\u00a0%2");
inline const QString groupSeparator = QStringLiteral("؛ ");

// The index.
inline const QString indexStory = QStringLiteral("طبقه %1");
inline const QString indexLabel = QStringLiteral("تیر");
inline const QString noType = QStringLiteral("—");

// The bar list's and take-off's headers with their units: %1 the header.
inline const QString inMillimetres = QStringLiteral("%1 (mm)");
inline const QString inMetres = QStringLiteral("%1 (m)");
inline const QString inKilograms = QStringLiteral("%1 (kg)");
inline const QString takeoffBuilding = QStringLiteral("کل ساختمان");

} // namespace ui::texts
