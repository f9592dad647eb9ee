#pragma once

#include "Game.h"
#include "Look.h"
#include "QuestionLists.h"
#include "Random.h"

#include <filesystem>
#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

namespace ui {

class Sounds;

// Program-wide state shared by the handlers of every window.
struct ProgramState {
    quiz::ChosenTables Chosen;
    quiz::GameState Game;
    quiz::ClockSeededRandom Random;
    std::filesystem::path SettingsDir;
};

// The whole program: its state and its five windows, created in this order (the
// settings window first, so it is the main window) and destroyed together.
class Program {
public:
    Program(std::filesystem::path settingsDir, Sounds& sounds);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ProgramState State;
    Sounds& sounds;
    Pictures pictures;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm5> Form5;
};

}
