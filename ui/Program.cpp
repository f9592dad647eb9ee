#include "Program.h"

#include "Look.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace ui {

Program::Program(std::filesystem::path settingsDir, Sounds& sounds)
    : sounds(sounds)
{
    State.SettingsDir = std::move(settingsDir);
    UseClassicFonts();
    Form1 = std::make_unique<TForm1>(*this);
    Form2 = std::make_unique<TForm2>(*this);
    Form3 = std::make_unique<TForm3>(*this);
    Form4 = std::make_unique<TForm4>(pictures);
    Form5 = std::make_unique<TForm5>(pictures);
}

// Members go in reverse order: the right window first, the settings window last.
Program::~Program() = default;

}
