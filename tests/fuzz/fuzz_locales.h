// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include <array>

// The regional settings the fuzzers read and write numbers under.
inline const std::array<QLocale, 4>& fuzzLocales()
{
    static const std::array<QLocale, 4> locales{QLocale::c(), QLocale(QStringLiteral("en_US")),
                                                QLocale(QStringLiteral("de_DE")),
                                                QLocale(QStringLiteral("fa_IR"))};
    return locales;
}

// Stops the run with a finding when a property does not hold.
inline void require(bool holds)
{
    if (!holds) {
        __builtin_trap();
    }
}
