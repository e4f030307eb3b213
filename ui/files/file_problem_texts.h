// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a file could not be read or written.
namespace ui::texts {

// Holds the Persian reasons for a failed read or write: the first eight are complete as they
// stand, while the last two take the system's own words.
inline const QString fileNotFound = QStringLiteral("پرونده پیدا نشد");
inline const QString folderNotFound = QStringLiteral("پوشه پرونده پیدا نشد");
inline const QString folderInTheWay =
    QStringLiteral("به این نام پوشه‌ای هست، نه پرونده");
inline const QString noReadPermission = QStringLiteral("اجازه خواندن این پرونده را ندارید");
// whyNotWritten recognises this text by its address and gives fileNotWritable instead when the
// file itself exists and cannot be written.
inline const QString noWritePermission = QStringLiteral("اجازه نوشتن در این پوشه را ندارید");
inline const QString fileNotWritable = QStringLiteral(
    "پرونده فقط‌خواندنی است یا اجازه نوشتن آن را ندارید");
inline const QString readOnlyDisk =
    QStringLiteral("دیسک یا پوشه فقط‌خواندنی است");
inline const QString diskFull = QStringLiteral("جای خالی دیسک تمام شده است");
// Anything else: %1 what the system said.
inline const QString readFailed = QStringLiteral("خطای سیستم در خواندن — %1");
inline const QString writeFailed = QStringLiteral("خطای سیستم در نوشتن — %1");

} // namespace ui::texts
