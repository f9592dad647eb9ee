// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Texts.h"
#include "settings/OptionsFile.h"
#include "tests/settings/ChoicePattern.h"
#include "tests/ui/Child.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/desktop/Sounds.h"
#include "ui/desktop/Speech.h"
#include "ui/forms/Look.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"
#include "ui/forms/Unit3.h"
#include "ui/navigation/Program.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string_view>

// Records the sounds asked for into the same log as the modal windows.
class FakeSounds final : public ui::Sounds {
public:
    explicit FakeSounds(QStringList& log)
        : log(log)
    {
    }
    void PlayExclamation() override { log << "sound: exclamation"; }
    void PlayError() override { log << "sound: error"; }
    void Prepare() override { }
    QStringList& log;
};

// Records what is read aloud into the same log.
class FakeSpeech final : public ui::Speech {
public:
    explicit FakeSpeech(QStringList& log)
        : log(log)
    {
    }
    void Say(const QString& text) override { log << "said: " + text; }
    void Stop() override { }
    // Answers as a computer with this problem would, later, as the real check does.
    void Check(QObject* context, std::function<void(ui::SpeechProblem)> answer) override
    {
        QMetaObject::invokeMethod(
            context, [answer, problem = problem] { answer(problem); }, Qt::QueuedConnection);
    }
    ui::SpeechProblem problem = ui::SpeechProblem::None;
    QStringList& log;
};

using ui::Q;

// What the watcher logs of the verdicts and of the messages.
inline const QString RightWindow = "window: " + Q(ui::RightTitle);
inline const QString WrongWindow = "window: " + Q(ui::WrongTitle);
inline const QString TooFewTables = "message: " + Q(quiz::TooFewTablesMessage());
inline const QString EmptyAnswer = "message: " + Q(quiz::EmptyAnswerMessage());
inline const QString NoEndChoice = "message: " + Q(quiz::NoEndChoiceMessage());

// A fresh program over a settings folder of its own, with its settings window shown, and
// what a pupil does with it.
struct Numora {
    // Sounds written into the log, and every modal window dismissed as soon as it is up
    // (watcher). Without the folder, nothing can be saved.
    explicit Numora(bool withFolder = true)
        : Numora(withFolder, fakeSounds)
    {
        watcher = std::make_unique<ModalWatcher>(log);
    }
    // With the class's options kept beside the settings file, as options.txt holds them:
    // "1010".
    explicit Numora(const QByteArray& classOptions)
        : Numora(true, fakeSounds, classOptions)
    {
        watcher = std::make_unique<ModalWatcher>(log);
    }
    // With these sounds; the test dismisses the modal windows itself.
    explicit Numora(ui::Sounds& sounds)
        : Numora(true, sounds)
    {
    }

    QString SettingsFolder() const { return dir.filePath(Q(settings::SettingsFolderName)); }
    QString SettingsFile() const { return SettingsFolder() + '/' + Q(settings::SettingsFileName); }
    QByteArray SavedFile() const
    {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    // The box of that toggle number, or none.
    QCheckBox* Box(int toggle) const
    {
        return Form1()->findChild<QCheckBox*>(QString("CheckBox%1").arg(toggle));
    }
    // "1" or "0" for the boxes 1 to 29, "-" for numbers without a box.
    QString Boxes() const
    {
        QString pattern;
        for (int k = 1; k <= settings::ToggleCount; ++k) {
            const QCheckBox* box = Box(k);
            pattern += !box ? '-' : box->isChecked() ? '1' : '0';
        }
        return pattern;
    }
    void Tick(std::initializer_list<int> toggles)
    {
        for (int k : toggles)
            QTest::mouseClick(Box(k), Qt::LeftButton, {}, QPoint(6, 8));
    }

    // Each character as a key press carrying that text, as a keyboard sends it.
    void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, Child<QLineEdit>(Form2(), "Edit1"),
                Qt::Key(c.toUpper().unicode()), QString(c), {});
    }
    void Answer(const QString& text)
    {
        Type(text);
        QTest::keyClick(Child<QLineEdit>(Form2(), "Edit1"), Qt::Key_Return);
    }
    QString RightAnswer() const { return QString::number(Game().ExpectedAnswer()); }
    QString WrongAnswer() const { return QString::number(Game().ExpectedAnswer() + 1); }
    void PressOk() { QTest::mouseClick(Child<QPushButton>(Form1(), "BitBtn1"), Qt::LeftButton); }

    void StartWithTables678()
    {
        Tick({ 6, 7, 8 });
        PressOk();
    }
    // Plays a whole game: the first `right` answers right, the rest wrong.
    void PlayToTheEnd(int right)
    {
        for (int k = 1; k <= quiz::QuestionsPerGame; ++k)
            Answer(k <= right ? RightAnswer() : WrongAnswer());
    }
    // Where the game stands as the game window shows it: its progress and its score; and
    // what the game makes of question K with that score.
    QStringList Standing()
    {
        return { Child<QLabel>(Form2(), "Label2")->text(),
            Child<QLabel>(Form2(), "Label4")->text() };
    }
    static QStringList StandingAt(int k, int score)
    {
        const quiz::QuestionTexts texts = quiz::TextsForQuestion("", k, score);
        return { Q(texts.Progress.Shown), Q(texts.Score.Shown) };
    }
    // The end window's score, and what the game makes of a final score.
    QString FinalScore() { return Child<QLabel>(Form3(), "Label2")->text(); }
    static QString FinalScoreAt(int score) { return Q(quiz::FinalScoreText(score).Shown); }
    void Choose(int item)
    {
        Form3()->findChild<QRadioButton*>(QString("RadioItem%1").arg(item))->setChecked(true);
        QTest::mouseClick(Child<QPushButton>(Form3(), "BitBtn1"), Qt::LeftButton);
    }

    TForm1* Form1() const { return program.Form1(); }
    TForm2* Form2() { return program.Form2(); }
    TForm3* Form3() { return program.Form3(); }
    const quiz::QuestionLists& Lists() const { return program.Session().Lists(); }
    const quiz::Game& Game() const { return program.Session().CurrentGame(); }

    QTemporaryDir dir;
    QStringList log;
    FakeSounds fakeSounds { log };
    FakeSpeech fakeSpeech { log };
    ui::Program program;
    QSignalSpy ended { program.Form1(), &TForm1::Closed };
    std::unique_ptr<ModalWatcher> watcher;

private:
    Numora(bool withFolder, ui::Sounds& sounds, const QByteArray& classOptions = {})
        : program(SettingsFolder().toStdString(), sounds, fakeSpeech)
    {
        if (withFolder)
            QDir().mkdir(SettingsFolder());
        if (!classOptions.isEmpty()) {
            QFile file(SettingsFolder() + '/' + Q(settings::OptionsFileName));
            if (!file.open(QIODevice::WriteOnly) || file.write(classOptions + "\r\n") < 0)
                qFatal("options.txt cannot be written");
        }
        program.Form1()->show();
    }
};
