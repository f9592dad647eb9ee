#include "Sounds.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSoundEffect>
#include <QUrl>
#endif

namespace ui {

#ifdef Q_OS_WIN

SystemSounds::SystemSounds() = default;
SystemSounds::~SystemSounds() = default;
void SystemSounds::Load() { }
void SystemSounds::PlayExclamation() { MessageBeep(MB_ICONEXCLAMATION); }
void SystemSounds::PlayError() { MessageBeep(MB_ICONHAND); }

#else

namespace {

    std::unique_ptr<QSoundEffect> LoadEffect(const char* resource)
    {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QString::fromLatin1(resource)));
        return effect;
    }

}

SystemSounds::SystemSounds() = default;
SystemSounds::~SystemSounds() = default;

void SystemSounds::Load()
{
    if (exclamation)
        return;
    exclamation = LoadEffect("qrc:/sounds/exclamation.wav");
    error = LoadEffect("qrc:/sounds/error.wav");
}

void SystemSounds::PlayExclamation()
{
    Load();
    exclamation->play();
}

void SystemSounds::PlayError()
{
    Load();
    error->play();
}

#endif

}
