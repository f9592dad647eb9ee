// SPDX-License-Identifier: GPL-3.0-or-later
// What the game writes and says to the pupil, from its numbers.
#include "quiz/Texts.h"

#include <QTest>

using namespace quiz;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}

class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void questionScreen_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("first question: how to answer")
            << "7x8=" << 1 << 0
            << QStringList { "7x8=", "7 fois 8",
                   "Combien font 7 fois 8 ? Question 1 sur 20. Tu as 0 point. Écris le résultat "
                   "puis appuie sur Entrée.",
                   "Question n°1 sur 20", "Question 1 sur 20", "Score : 0/20", "Tu as 0 point" };
        QTest::newRow("one point, singular")
            << "7+8=" << 2 << 1
            << QStringList { "7+8=", "7 plus 8",
                   "Combien font 7 plus 8 ? Question 2 sur 20. Tu as 1 point.",
                   "Question n°2 sur 20", "Question 2 sur 20", "Score : 1/20", "Tu as 1 point" };
        QTest::newRow("last question, plural")
            << "2-9=" << 20 << 19
            << QStringList { "2-9=", "2 moins 9",
                   "Combien font 2 moins 9 ? Question 20 sur 20. Tu as 19 points.",
                   "Question n°20 sur 20", "Question 20 sur 20", "Score : 19/20",
                   "Tu as 19 points" };
    }

    void questionScreen()
    {
        QFETCH(QString, question);
        QFETCH(int, questionNo);
        QFETCH(int, score);
        QFETCH(QStringList, texts);
        const QuestionTexts made = TextsForQuestion(question.toStdString(), questionNo, score);
        QCOMPARE(QStringList({ Q(made.Question.Shown), Q(made.Question.Spoken), Q(made.AnswerName),
                     Q(made.Progress.Shown), Q(made.Progress.Spoken), Q(made.Score.Shown),
                     Q(made.Score.Spoken) }),
            texts);
    }

    void finalScore()
    {
        QCOMPARE(
            FinalScoreText(0), (Text { "Score Final : 0/20", "Ton score final est de 0 sur 20" }));
        QCOMPARE(FinalScoreText(20),
            (Text { "Score Final : 20/20", "Ton score final est de 20 sur 20" }));
    }

    // The messages, word for word, odd spellings and all: the other tests compare with
    // what these functions return.
    void messages_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty answer")
            << Q(EmptyAnswerMessage())
            << "Erreur ! Tu n'as rien écrit ! !\nEcris quelquechose avant d'appuyer sur Entrée !";
        QTest::newRow("too few tables") << Q(
            TooFewTablesMessage()) << "Erreur ! tu doit choisir au minimum 3 tables à réviser !";
        QTest::newRow("no end choice") << Q(NoEndChoiceMessage())
                                       << "Coche une case avant d'appuyer sur OK Comment veux-tu "
                                          "que je sache ce que tu veux faire ?";
    }

    void messages()
    {
        QFETCH(QString, made);
        QFETCH(QString, text);
        QCOMPARE(made, text);
    }

    // A leading minus belongs to the number; the sign between the numbers is read.
    void questionInWords_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("words");
        QTest::newRow("multiplication") << "7x8="
                                        << "7 fois 8";
        QTest::newRow("addition") << "7+8="
                                  << "7 plus 8";
        QTest::newRow("subtraction") << "9-8="
                                     << "9 moins 8";
        QTest::newRow("negative first number") << "-2-9="
                                               << "-2 moins 9";
        QTest::newRow("no sign") << "42="
                                 << "42";
    }

    void questionInWords()
    {
        QFETCH(QString, question);
        QFETCH(QString, words);
        QCOMPARE(Q(QuestionInWords(question.toStdString())), words);
    }

    // What the error box says of an answer that is not a whole number: every character,
    // a character of several bytes kept whole.
    void notAWholeNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("minus after a digit") << "7-"
                                             << "'7-' n'est pas une valeur entière correcte."
                                             << "La réponse sept tiret n'est pas un nombre entier.";
        QTest::newRow("blank and digits")
            << " 10"
            << "' 10' n'est pas une valeur entière correcte."
            << "La réponse espace un zéro n'est pas un nombre entier.";
        QTest::newRow("accented letter") << "é9"
                                         << "'é9' n'est pas une valeur entière correcte."
                                         << "La réponse é neuf n'est pas un nombre entier.";
    }

    void notAWholeNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        const Text message = NotAWholeNumberMessage(typed.toStdString());
        QCOMPARE(Q(message.Shown), shown);
        QCOMPARE(Q(message.Spoken), spoken);
    }
};

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
