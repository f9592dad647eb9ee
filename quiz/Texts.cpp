// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Texts.h"

#include "quiz/Captions.h"
#include "quiz/Rules.h"

#include <array>

namespace quiz {

namespace {

    // Builds the pupil's French sentences from numbers, tables and options, often as a pair: one
    // text for the screen and one for the ear. QuestionInWords and CharactersInWords turn signs
    // and digits into speech, and the larger texts are put together from these and the other
    // helpers. Nothing is kept between calls; the counts of questions and tables come from the
    // game's constants, so the sentences follow a change of the rules.
    const std::string OutOf = std::to_string(QuestionsPerGame);

    // The numbers up to twenty in words: the digits a screen reader spells, and the
    // counts the settings window's help says (the tables of a group, the questions).
    constexpr std::array<const char*, 21> InWords { "zéro", "un", "deux", "trois", "quatre", "cinq",
        "six", "sept", "huit", "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze",
        "seize", "dix-sept", "dix-huit", "dix-neuf", "vingt" };
    constexpr int TablesPerOperation = LastTable - FirstTable + 1;
    // Both counts are used as indexes into InWords, whose last entry is 20: a larger count must
    // stop the build, or GroupButtonDone or StartButtonHelp would read past the end.
    static_assert(
        TablesPerOperation < int(InWords.size()) && QuestionsPerGame < int(InWords.size()));

    std::string OfTables(Operation operation) { return std::string(RowOf(operation).OfTables); }

}

QuestionTexts TextsForQuestion(std::string_view question, int questionNo, int score)
{
    const std::string number = std::to_string(questionNo);
    QuestionTexts texts;
    texts.Question = { std::string(question), QuestionInWords(question) };
    // Asked is built on the spoken question, and AnswerName below on Asked and the spoken halves,
    // so the order of these steps matters.
    texts.Asked = "Combien font " + texts.Question.Spoken + " ?";
    texts.Progress
        = { "Question n°" + number + " sur " + OutOf, "Question " + number + " sur " + OutOf };
    texts.Score = { "Score : " + std::to_string(score) + "/" + OutOf, "Tu as " + Points(score) };
    // All of it in the name, which every screen reader says as the field takes the focus;
    // Orca 48 leaves a description out at the first question, and says the previous one
    // at the next.
    texts.AnswerName = texts.Asked + " " + texts.Progress.Spoken + ". " + texts.Score.Spoken + ".";
    // How to answer is said once, with the first question.
    if (questionNo == 1)
        texts.AnswerName += " Écris le résultat puis appuie sur Entrée.";
    return texts;
}

Text FinalScoreText(int score)
{
    const std::string points = std::to_string(score);
    return { "Score Final : " + points + "/" + OutOf,
        "Ton score final est de " + points + " sur " + OutOf };
}

// French keeps the singular for 0 as well as 1, so the plural starts at 2.
std::string Points(int score) { return std::to_string(score) + (score > 1 ? " points" : " point"); }

std::string QuestionInWords(std::string_view question)
{
    std::string words(question);
    std::erase(words, '=');
    // Tries each sign in the table's order and cuts at the first one found, taking it as one byte.
    // "3-9=" has lost its "=" and splits at index 1 into "3 moins 9". With no sign found, the text
    // comes back whole but for the "=".
    for (const OperationRow& operation : OperationTable) {
        // The sign between the two numbers; a leading minus belongs to the number.
        const std::size_t at = words.find(operation.Sign, 1);
        if (at != std::string::npos)
            return words.substr(0, at) + " " + std::string(operation.Word) + " "
                + words.substr(at + 1);
    }
    return words;
}

Text CorrectedText(const Fact& fact)
{
    // A lone minus may be left unsaid: a negative answer says its sign in words.
    const std::string answer
        = fact.Answer.starts_with('-') ? "moins " + fact.Answer.substr(1) : fact.Answer;
    return { fact.Question + fact.Answer, QuestionInWords(fact.Question) + " font " + answer };
}

std::string MistakesHeading(int count)
{
    if (count == 0)
        return "Aucune erreur dans cette partie !";
    return count == 1 ? "Ton erreur, avec la bonne réponse :"
                      : "Tes " + std::to_string(count) + " erreurs, avec les bonnes réponses :";
}

std::string TablesInWords(const ChosenTables& chosen)
{
    std::string words;
    for (const Operation operation : Operations) {
        const TableFlags& flags = chosen.Of(operation);
        std::string numbers;
        int written = 0;
        // Counted ahead so that the last number can be told: for 6, 7 and 9 the second gets ", "
        // and the third, equal to the count, " et ", giving "6, 7 et 9".
        const int count = flags.Count();
        for (int n = FirstTable; n <= LastTable; ++n) {
            if (!flags[n])
                continue;
            ++written;
            if (written > 1)
                numbers += written == count ? " et " : ", ";
            numbers += std::to_string(n);
        }
        // An operation with no table ticked adds nothing, so a choice with none at all gives an
        // empty text, which LinkTakenNote tests for.
        if (count == 0)
            continue;
        std::string group
            = (count == 1 ? "table " : "tables ") + OfTables(operation) + " de " + numbers;
        // The group starts with the plain letter "t" in both forms, so replacing one byte gives
        // the capital; later groups stay in lower case.
        words += words.empty() ? "T" + group.substr(1) : " ; " + group;
    }
    return words;
}

std::string OptionsNote(const Options& options)
{
    std::string note;
    for (const Option option : AllOptions) {
        if (options.IsOn(option))
            note += (note.empty() ? "" : ", ") + std::string(CaptionOf(option));
    }
    return note.empty() ? note : "Options de la classe : " + note + ".";
}

std::string CharactersInWords(std::string_view text)
{
    std::string words;
    for (const char c : text) {
        // The continuation bytes of a UTF-8 character stay with its first byte.
        const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        // In "7é" the é is the bytes C3 A9: C3 gets a space before it, while A9 masked with C0 is
        // 80 and so joins it, giving "sept é".
        if (!words.empty() && !continues)
            words += ' ';
        if (c >= '0' && c <= '9')
            words += InWords[static_cast<std::size_t>(c - '0')];
        else if (c == '-')
            words += "tiret";
        else if (c == ' ')
            words += "espace";
        else
            words += c;
    }
    return words;
}

std::string EmptyAnswerMessage()
{
    return "Erreur ! Tu n'as rien écrit ! !\nEcris quelquechose avant d'appuyer sur Entrée !";
}

Text NotAWholeNumberMessage(std::string_view answer)
{
    // The screen shows the answer as typed; the ear gets it character by character, since a sign
    // such as "-" could go unsaid.
    return { "'" + std::string(answer) + "' n'est pas une valeur entière correcte.",
        "La réponse " + CharactersInWords(answer) + " n'est pas un nombre entier." };
}

std::string TooFewTablesMessage()
{
    return "Erreur ! tu doit choisir au minimum " + std::to_string(MinimumTables)
        + " tables à réviser !";
}

std::string UnreadableLinkMessage()
{
    return "Ce lien n'est pas un lien de Numora pour la classe : rien n'a changé.";
}

std::string LinkTakenNote(const ChosenTables& chosen)
{
    const std::string tables = TablesInWords(chosen);
    return "Lien de la classe : " + (tables.empty() ? std::string("aucune table cochée") : tables)
        + ".";
}

std::string OptionsNotKeptNote(std::string_view folder)
{
    return "Ces options ne pourront pas être gardées : le dossier " + std::string(folder)
        + " ne peut pas être modifié.";
}

std::string UnreadableLinkOptionsMessage()
{
    return "Les tables de ce lien sont cochées, mais ses options n'ont pas pu être lues : "
           "elles restent comme avant.";
}

std::string NoEndChoiceMessage()
{
    return "Coche une case avant d'appuyer sur OK Comment veux-tu que je sache ce que tu veux "
           "faire ?";
}

std::string GroupName(Operation operation) { return "Tables " + OfTables(operation); }

std::string TableBoxName(Operation operation, int table)
{
    return "Table " + OfTables(operation) + " de " + std::to_string(table);
}

std::string GroupButtonName(Operation operation, bool ticks)
{
    // One side must be a std::string, as two C strings cannot be joined with +.
    return (ticks ? "Tout cocher" : "Tout décocher") + std::string(" les tables ")
        + OfTables(operation);
}

std::string GroupButtonDone(Operation operation, bool ticked)
{
    return "Les " + std::string(InWords[TablesPerOperation]) + " tables " + OfTables(operation)
        + " sont " + (ticked ? "cochées" : "décochées") + ".";
}

std::string StartButtonHelp()
{
    return "Commencer une partie de " + std::string(InWords[QuestionsPerGame]) + " questions";
}

std::string ChoicePlace(int index, int count)
{
    // The index counts from 0, the place said from 1: index 1 of 3 is "2 sur 3".
    return std::to_string(index + 1) + " sur " + std::to_string(count);
}

}
