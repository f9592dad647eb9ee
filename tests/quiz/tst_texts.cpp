// SPDX-License-Identifier: GPL-3.0-or-later
// What the game writes and says to the pupil, from its numbers.
#include "quiz/Texts.h"

#include "tests/quiz/Chosen.h"

#include <QTest>

using namespace quiz;

namespace {

// Reads the bytes as UTF-8, the encoding QString::fromStdString assumes, so accented texts compare
// letter by letter and a failed QCOMPARE prints both sides legibly. An empty std::string gives an
// empty QString, which optionsNote relies on.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}

// Most slots work in pairs: the one ending in _data fills a table, then Qt Test runs its partner
// once per row. QFETCH finds a column by its variable's name and type, so renaming or retyping one
// side alone makes the test fail at run time, not at compile time.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void questionScreen_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<int>("score");
        // The order is fixed by the list built in questionScreen: question shown and spoken,
        // question asked, name of the answer field, progress shown and spoken, score shown and
        // spoken. A text added on one side must be added at the same place on the other.
        QTest::addColumn<QStringList>("texts");
        // The sentence on how to answer is expected at the end of the fourth text on question 1,
        // and in neither of the other rows. Zero takes the singular, "0 point", as French does.
        QTest::newRow("first question: how to answer")
            << "7x8=" << 1 << 0
            << QStringList { "7x8=", "7 fois 8", "Combien font 7 fois 8 ?",
                   "Combien font 7 fois 8 ? Question 1 sur 20. Tu as 0 point. Écris le résultat "
                   "puis appuie sur Entrée.",
                   "Question n°1 sur 20", "Question 1 sur 20", "Score : 0/20", "Tu as 0 point" };
        QTest::newRow("one point, singular")
            << "7+8=" << 2 << 1
            << QStringList { "7+8=", "7 plus 8", "Combien font 7 plus 8 ?",
                   "Combien font 7 plus 8 ? Question 2 sur 20. Tu as 1 point.",
                   "Question n°2 sur 20", "Question 2 sur 20", "Score : 1/20", "Tu as 1 point" };
        // The plural starts above 1: "19 points" against "1 point" in the row before. The question
        // has a negative result, -7, which changes nothing in its wording.
        QTest::newRow("last question, plural")
            << "2-9=" << 20 << 19
            << QStringList { "2-9=", "2 moins 9", "Combien font 2 moins 9 ?",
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
        // One comparison of whole lists, so a failure names the index of the first text that
        // differs; count from 0 in the order above to find it.
        QCOMPARE(QStringList({ Q(made.Question.Shown), Q(made.Question.Spoken), Q(made.Asked),
                     Q(made.AnswerName), Q(made.Progress.Shown), Q(made.Progress.Spoken),
                     Q(made.Score.Shown), Q(made.Score.Spoken) }),
            texts);
    }

    void finalScore()
    {
        // The parentheses around Text { … } are needed: the preprocessor does not treat braces as
        // grouping, and the comma between the two strings would otherwise split the macro's
        // argument. Comparing whole Text values checks the written and the spoken form together,
        // here at both ends of the range, 0 and 20.
        QCOMPARE(
            FinalScoreText(0), (Text { "Score Final : 0/20", "Ton score final est de 0 sur 20" }));
        QCOMPARE(FinalScoreText(20),
            (Text { "Score Final : 20/20", "Ton score final est de 20 sur 20" }));
    }

    // The messages, word for word, odd spellings and all: the other tests compare with
    // what these functions return.
    void messages_data()
    {
        // This column holds what the function returned while the table was being filled, so the
        // test slot only compares two strings.
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty answer")
            << Q(EmptyAnswerMessage())
            << "Erreur ! Tu n'as rien écrit ! !\nEcris quelquechose avant d'appuyer sur Entrée !";
        QTest::newRow("too few tables") << Q(
            TooFewTablesMessage()) << "Erreur ! tu doit choisir au minimum 3 tables à réviser !";
        // The expected literal is in two pieces that the compiler joins; the blank after "veux-tu"
        // belongs to the message and must stay.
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
        // Of the two minus signs in "-2-9=", the first stays a character of the number and the
        // second becomes "moins". Searching for a sign from the very first character would take
        // the wrong one.
        QTest::newRow("negative first number") << "-2-9="
                                               << "-2 moins 9";
        // Without a sign there is no operation to name: the number comes back alone, and the final
        // "=" is dropped as in the other rows.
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
        // The written form quotes the typing unchanged, while the spoken one names it character by
        // character. The minus is said "tiret" here, not "moins", as it is read as a typed
        // character and not as an operation.
        QTest::newRow("minus after a digit") << "7-"
                                             << "'7-' n'est pas une valeur entière correcte."
                                             << "La réponse sept tiret n'est pas un nombre entier.";
        // The leading blank is kept and said, since it is what makes the answer wrong and cannot
        // be seen easily. The digits are said one at a time, "un zéro" and not "dix".
        QTest::newRow("blank and digits")
            << " 10"
            << "' 10' n'est pas une valeur entière correcte."
            << "La réponse espace un zéro n'est pas un nombre entier.";
        // "é" takes two bytes in UTF-8; cut byte by byte, it would come out as two broken
        // characters instead of one letter.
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

    // The question with its right answer, as written and as said.
    void corrected_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("multiplication") << "7x8="
                                        << "56"
                                        << "7x8=56"
                                        << "7 fois 8 font 56";
        QTest::newRow("addition") << "9+9="
                                  << "18"
                                  << "9+9=18"
                                  << "9 plus 9 font 18";
        QTest::newRow("subtraction") << "9-2="
                                     << "7"
                                     << "9-2=7"
                                     << "9 moins 2 font 7";
        QTest::newRow("zero") << "4-4="
                              << "0"
                              << "4-4=0"
                              << "4 moins 4 font 0";
        // The answer's minus is written "-6" but said "moins 6", unlike a leading minus in
        // questionInWords, which stays "-2".
        QTest::newRow("negative") << "3-9="
                                  << "-6"
                                  << "3-9=-6"
                                  << "3 moins 9 font moins 6";
    }

    void corrected()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        // The braces give the question first, then its answer; both are strings, so swapping them
        // would still compile.
        const Text text = CorrectedText({ question.toStdString(), answer.toStdString() });
        QCOMPARE(Q(text.Shown), shown);
        QCOMPARE(Q(text.Spoken), spoken);
    }

    // Three wordings: none, one, and several. The number itself appears in the last one alone, so
    // 1 gives "Ton erreur" without a figure.
    void mistakesHeading_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("heading");
        QTest::newRow("none") << 0 << "Aucune erreur dans cette partie !";
        QTest::newRow("one") << 1 << "Ton erreur, avec la bonne réponse :";
        QTest::newRow("several") << 12 << "Tes 12 erreurs, avec les bonnes réponses :";
    }

    void mistakesHeading()
    {
        QFETCH(int, count);
        QFETCH(QString, heading);
        QCOMPARE(Q(MistakesHeading(count)), heading);
    }

    // The operations come in a fixed order, multiplication, addition, subtraction, joined by " ;
    // ", and one without tables is left out. "Table" is singular for a single number, and the last
    // number of a longer list is joined by "et".
    void tablesInWords_data()
    {
        QTest::addColumn<QList<int>>("mult");
        QTest::addColumn<QList<int>>("add");
        QTest::addColumn<QList<int>>("sub");
        QTest::addColumn<QString>("words");
        QTest::newRow("one operation") << QList<int> { 6, 7, 8 } << QList<int> {} << QList<int> {}
                                       << "Tables de multiplication de 6, 7 et 8";
        // With no multiplication, addition opens the sentence and takes the capital; the capital
        // goes with the place, not with the operation.
        QTest::newRow("a lone table first")
            << QList<int> {} << QList<int> { 2 } << QList<int> { 3, 9 }
            << "Table d'addition de 2 ; tables de soustraction de 3 et 9";
        QTest::newRow("all three")
            << QList<int> { 9 } << QList<int> { 2, 3, 4, 5, 6, 7, 8, 9 } << QList<int> { 5 }
            << "Table de multiplication de 9 ; tables d'addition de 2, 3, 4, 5, 6, 7, 8 et 9 ; "
               "table de soustraction de 5";
    }

    void tablesInWords()
    {
        QFETCH(QList<int>, mult);
        QFETCH(QList<int>, add);
        QFETCH(QList<int>, sub);
        QFETCH(QString, words);
        const ChosenTables chosen = ChosenOf(mult, add, sub);
        QCOMPARE(Q(TablesInWords(chosen)), words);
    }

    // The same Options object is filled step by step, so each check builds on the options set
    // before it. With none set the note is empty, without even its heading.
    void optionsNote()
    {
        Options options;
        QCOMPARE(Q(OptionsNote(options)), QString());
        options.Set(Option::ReadAloud, true);
        QCOMPARE(
            Q(OptionsNote(options)), "Options de la classe : Lire les questions à voix haute.");
        // ReadAloud is still on from the step above, so three names are expected. "Montrer la
        // bonne réponse" comes before it though it was set later: the note has its own order, not
        // that of the calls to Set.
        options.Set(Option::ShowAnswer, true);
        options.Set(Option::PrintSheet, true);
        QCOMPARE(Q(OptionsNote(options)),
            "Options de la classe : Montrer la bonne réponse, Lire les questions à voix haute, "
            "Feuille à imprimer.");
    }
};

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
