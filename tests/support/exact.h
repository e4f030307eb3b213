// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// QCOMPARE on doubles is fuzzy; comparing 17 significant digits is exact and
// shows both values when they differ.
inline QString exact(double value)
{
    return QString::number(value, 'g', 17);
}
