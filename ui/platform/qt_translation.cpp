// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_translation.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

QTranslator* useQtPersian(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // A translator that did not load is never installed. On either failure it is deleted at once,
    // rather than staying with app until exit.
    if (!translator->load(QStringLiteral("qtbase_fa"), qtTranslationsFolder()) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace platform
