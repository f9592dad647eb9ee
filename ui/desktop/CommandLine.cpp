// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/CommandLine.h"

#include "ui/Facts.h"
#include "ui/desktop/French.h"
#include "ui/forms/Look.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace ui {

// The parsing runs in an application object local to this call, destroyed on return, so the caller
// can then create the windowed one: Qt allows one at a time. Status 0 follows help or version, 2 a
// refused command line.
std::optional<int> AnswerCommandLine(int argc, char** argv, QString& classLink)
{
    if (argc <= 1)
        return std::nullopt;
    // No window yet, and none at all for these answers: a plain application object.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("numora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUMORA_VERSION));
    // Needs the application object above, and comes before the parser is asked for its help or
    // error text, which Qt translates as it builds it.
    SpeakFrench();
    QCommandLineParser parser;
    parser.setApplicationDescription(Q(ProgramSummary) + QStringLiteral(".\n\n")
        + QStringLiteral(
            "Les options de la classe (choisies par « Options pour la classe », ou par le lien)\n"
            "sont gardées dans « Numora KQ/options.txt », à côté de « parametres.qdv » : une\n"
            "ligne de chiffres 0 ou 1, un par option (10100 : la bonne réponse et la lecture à\n"
            "voix haute) ; avec le bilan (00001), une deuxième ligne : l'adresse de la page de la\n"
            "classe. Sous Windows, « msiexec /i numora.msi SHAREDSETTINGS=1 OPTIONS=10100 »\n"
            "fixe ces options pour l'ordinateur (et BILAN=https://… l'adresse) : un lien n'y\n"
            "coche plus que ses tables."));
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Affiche cette aide."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Affiche la version de Numora."));
    // Qt's own -platform, which the window toolkit reads after this.
    const QCommandLineOption platform(QStringLiteral("platform"),
        QStringLiteral("Affiche les fenêtres par ce module de Qt (xcb, wayland…)."),
        QStringLiteral("module"));
    // Makes "-platform xcb" one option named platform; by default Qt would read it as the short
    // options p, l, a and so on. -h and -v still match by their one-letter names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    // Declared so that parse() accepts it and takes "xcb" as its value, not as a link.
    parser.addOption(platform);
    parser.addPositionalArgument(QStringLiteral("lien"),
        QStringLiteral("Un lien pour la classe, copié de la version pour navigateur : ses "
                       "tables sont cochées et ses options choisies."),
        QStringLiteral("[lien]"));
    // Unlike process(), parse() only reports failure, so the message and status stay in this
    // function's hands.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "numora : %s\nEssayez « numora --help ».\n",
            qUtf8Printable(parser.errorText()));
        return 2;
    }
    // Tested before the links are counted: "--help a b" prints the help and returns 0.
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Numora %s\n", NUMORA_VERSION);
        return 0;
    }
    const QStringList links = parser.positionalArguments();
    if (links.size() > 1) {
        std::fprintf(stderr, "numora : argument inattendu « %s »\nEssayez « numora --help ».\n",
            qUtf8Printable(links[1]));
        return 2;
    }
    // Passed on as typed, unchecked; without a link the caller's string keeps its value.
    if (!links.isEmpty())
        classLink = links.front();
    return std::nullopt;
}

}
