// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Facts.h"

#include <QList>
#include <QTest>

// The rows of a table over which questions of a game are answered wrong, in a column
// "wrong" of QList<int>: none, the first, the last, those given, every one.
inline void AddWrongAnswerRows(const QList<int>& some)
{
    QTest::addColumn<QList<int>>("wrong");
    QTest::newRow("none") << QList<int> {};
    QTest::newRow("the first") << QList<int> { 1 };
    QTest::newRow("the last") << QList<int> { quiz::QuestionsPerGame };
    QTest::newRow("some") << some;
    QList<int> every;
    for (int k = 1; k <= quiz::QuestionsPerGame; ++k)
        every << k;
    QTest::newRow("every one") << every;
}
