// SPDX-License-Identifier: GPL-3.0-or-later
// The core's Windows behaviour, run under wine: the settings folder of a program on a
// drive or on a share with French letters, the settings file saved and replaced with
// MoveFileExW, a file held open by another process, and a whole game.
#include "quiz/Session.h"
#include "settings/Choice.h"
#include "settings/FolderPath.h"
#include "settings/SafeFile.h"
#include "settings/SettingsFile.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Check is the one place that changes these counts; wmain prints them at the end and takes its
// exit status from `failed`.
int passed = 0, failed = 0;

void Check(bool ok, const char* what)
{
    // Both operands are int variables, so the conditional yields the counter itself and the
    // increment lands on it.
    ++(ok ? passed : failed);
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
}

// An ASCII name, as a wide one.
std::wstring Wide(std::string_view name) { return std::wstring(name.begin(), name.end()); }

// Binary mode keeps the CR LF pairs as they are on disk, which the size and line-end checks depend
// on. A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The settings file counts 1 and any other entry 100, so the sum is 1 for that file alone: an
// empty folder gives 0, and a leftover beside the file gives 101.
bool OnlyTheSettingsFile(const std::filesystem::path& folder)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().filename() == Wide(settings::SettingsFileName) ? 1 : 100;
    return files == 1;
}

void DriveAndShareRule()
{
    Check(
        settings::WindowsSettingsFolder(std::wstring_view(L"C:\\Program Files\\Numora\\numora.exe"))
            == L"C:\\Numora KQ",
        "a program on drive C: keeps its settings in C:\\Numora KQ");
    // The folder sits directly under the share: the `cm1` level of the program's path is dropped.
    Check(settings::WindowsSettingsFolder(
              std::wstring_view(L"\\\\\u00e9cole\\\u00e9l\u00e8ves\\cm1\\numora.exe"))
            == L"\\\\\u00e9cole\\\u00e9l\u00e8ves\\Numora KQ",
        "a share with French letters keeps them");
    // The share's own slashes are kept as written; only the separator before the folder name is a
    // backslash.
    Check(
        settings::WindowsSettingsFolder(std::wstring_view(L"//SERVEUR/\u00c9l\u00e8ves/numora.exe"))
            == L"//SERVEUR/\u00c9l\u00e8ves\\Numora KQ",
        "a share written with forward slashes");
}

// A folder with French letters under the temporary folder, made for the test.
std::filesystem::path MakeFolder(const wchar_t* name)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::filesystem::path folder
        = std::filesystem::path(temp) / name / Wide(settings::SettingsFolderName);
    // Clears what an earlier run left, the `ready` file included, since that one lies in the
    // parent folder.
    std::filesystem::remove_all(folder.parent_path());
    std::filesystem::create_directories(folder);
    return folder;
}

void SaveAndReplace()
{
    const auto folder = MakeFolder(L"\u00e9l\u00e8ve-\u00e9t\u00e9");
    settings::Choice first, second, loaded;
    first.SetTicked(1, true);
    first.SetTicked(2, true);
    second.SetTicked(29, true);
    settings::SaveSettings(folder, first);
    const std::string saved = Read(folder / Wide(settings::SettingsFileName));
    Check(saved.size() == settings::SettingsFileSize && saved.starts_with("1\r\n1\r\n0\r\n"),
        "saved: the whole file, in CR LF lines even on Windows");
    // The file already exists here, so this save has to replace it. The two choices share no
    // ticked number, so old content could not pass for the new.
    settings::SaveSettings(folder, second);
    settings::LoadSettings(folder, loaded);
    Check(loaded == second, "replaced, and loaded back the same");
    Check(OnlyTheSettingsFile(folder), "no temporary file left");
}

// A second process holds the file open without sharing it, as an antivirus or a
// backup might: the save fails quietly and the old choice stays whole.
void FileHeldOpen(const wchar_t* self)
{
    const auto folder = MakeFolder(L"tenu-ouvert");
    const auto file = folder / Wide(settings::SettingsFileName);
    settings::Choice old, changed;
    old.SetTicked(5, true);
    changed.SetTicked(6, true);
    settings::SaveSettings(folder, old);
    const std::string before = Read(file);

    // Kept outside the settings folder, where OnlyTheSettingsFile would count it as a leftover.
    const auto ready = folder.parent_path() / L"ready";
    // Quotes keep a path with spaces as one argument, so that wmain sees exactly four. The string
    // is not const because CreateProcessW may write into its command line.
    std::wstring command = std::wstring(L"\"") + self + L"\" hold \"" + file.wstring() + L"\" \""
        + ready.wstring() + L"\"";
    STARTUPINFOW startup { sizeof startup };
    PROCESS_INFORMATION holder {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &holder)) {
        Check(false, "the holding process starts");
        return;
    }
    // Waits up to about 5 seconds (500 times 10 ms) for Hold to signal that it has the file.
    for (int i = 0; i < 500 && !std::filesystem::exists(ready); ++i)
        Sleep(10);
    settings::SaveSettings(folder, changed);
    TerminateProcess(holder.hProcess, 0);
    // Termination is asynchronous: until the process is gone its handle still blocks the file, and
    // Read would return an empty string instead of the content.
    WaitForSingleObject(holder.hProcess, INFINITE);
    CloseHandle(holder.hProcess);
    CloseHandle(holder.hThread);
    std::filesystem::remove(ready);
    Check(Read(file) == before, "a file held open keeps its old content");
    Check(OnlyTheSettingsFile(folder), "no temporary file left after the failed save");
}

int Hold(const wchar_t* file, const wchar_t* ready)
{
    // A share mode of 0 refuses every other open of the file, for reading, writing or deleting,
    // while this handle lives.
    HANDLE handle = CreateFileW(
        file, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 1;
    // Created only once the file is held, since its existence is what FileHeldOpen waits for. The
    // handle is closed at once so that the file can be removed later.
    CloseHandle(CreateFileW(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    Sleep(INFINITE);
    return 0;
}

// Plays the screen for a game without any display: WholeGame puts its reply in `answer`, the
// session reads it through AnswerText, and the verdicts and final score are recorded for the
// check.
class Window final : public quiz::GameWindow {
public:
    void ShowQuestion(const quiz::QuestionTexts&) override { }
    std::string AnswerText() const override { return answer; }
    void ClearAnswer() override { answer.clear(); }
    void PrepareSounds() override { }
    void PlayExclamationSound() override { }
    void PlayErrorSound() override { }
    void ShowRightWindow() override { ++verdicts; }
    void ShowWrongWindow(const quiz::Fact&) override { ++verdicts; }
    void ShowMessage(const std::string&) override { }
    void ShowError(const quiz::Text&) override { }
    void MoveToEndWindow(const quiz::Text& finalScore) override { ended = finalScore.Shown; }
    std::string answer;
    int verdicts = 0;
    // The final score shown, empty until the end window.
    std::string ended;
};

class Random final : public quiz::RandomIndex {
public:
    // A repeatable sequence within 0 to count - 1: for a count of 10 it starts 0, 9, 8, 7.
    int Draw(int count) override { return static_cast<int>(next++ * 7919 % count); }
    unsigned next = 0;
};

void WholeGame()
{
    Window window;
    Random random;
    quiz::Session session(window, random);
    quiz::ChosenTables chosen;
    chosen.Of(quiz::Operation::Multiplication)[7] = chosen.Of(quiz::Operation::Addition)[3]
        = chosen.Of(quiz::Operation::Subtraction)[2] = true;
    Check(session.StartFirstGame(chosen, false), "three tables start a game");
    quiz::Game& game = session.CurrentGame();
    for (int k = 1; k <= quiz::QuestionsPerGame; ++k) {
        // Every fourth reply is one too low, hence wrong: over 20 questions, numbers 4, 8, 12, 16
        // and 20 miss, which leaves the 15 right ones expected below.
        window.answer = std::to_string(game.ExpectedAnswer() - (k % 4 == 0));
        game.SubmitAnswer();
    }
    Check(
        window.verdicts == quiz::QuestionsPerGame && window.ended == quiz::FinalScoreText(15).Shown,
        "a whole game: a verdict for each question, the end, a score of 15");
}

}

int wmain(int argc, wchar_t** argv)
{
    // Tested before anything else: the process started by FileHeldOpen is this same program, and
    // must hold the file rather than run the tests again.
    if (argc == 4 && std::wstring(argv[1]) == L"hold")
        return Hold(argv[2], argv[3]);
    DriveAndShareRule();
    SaveAndReplace();
    FileHeldOpen(argv[0]);
    WholeGame();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
