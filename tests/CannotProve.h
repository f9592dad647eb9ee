// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// A proof that cannot run here fails, saying why: scripts/setup installs every tool the
// tests need. With NUMORA_ALLOW_SKIP=1 (a developer who really cannot run it) it is
// skipped instead, and `make test` lists it at the end of the run.
#define CANNOT_PROVE(why)                                                                          \
    do {                                                                                           \
        const QString reason = (why);                                                              \
        if (qgetenv("NUMORA_ALLOW_SKIP") == "1") {                                                 \
            qInfo("Skipped proof: %s: %s", QTest::currentAppName(), qPrintable(reason));           \
            QSKIP(qPrintable(reason));                                                             \
        }                                                                                          \
        QFAIL(qPrintable(QStringLiteral("cannot prove it here: ") + reason));                      \
    } while (false)
